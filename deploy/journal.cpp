#include "deploy/journal.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/file_ops.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace installer {

namespace {

constexpr int JOURNAL_FORMAT = 1;

// A relative path as UTF-8 with '/' between its parts, the same on every platform.
std::string portable_text(const fs::path& relative) {
  std::string text;
  for (const fs::path& part : relative) text += (text.empty() ? "" : "/") + path_to_utf8(part);
  return text;
}

// The category folders relative to the terminal data folder: the only folders a journal may name.
bool is_category_folder(const fs::path& folder) {
  for (const Category category : ALL_CATEGORIES)
    if (category_folder(fs::path(), category) == folder) return true;
  return false;
}

// A plain file name: one component, nothing that could climb out of its folder or name a drive.
bool is_plain_file_name(const fs::path& name) {
  const std::string text = path_to_utf8(name);
  if (text.empty() || text == "." || text == "..") return false;
  return text.find_first_of("/\\:") == std::string::npos && text.find('\0') == std::string::npos;
}

json step_to_json(const JournalStep& step) {
  json object = {{"target", portable_text(step.target)},
                 {"staged", path_to_utf8(step.staged)},
                 {"aside", path_to_utf8(step.aside)},
                 {"size", step.size}};
  object["earlier_size"] = step.earlier_size ? json(*step.earlier_size) : json(nullptr);
  return object;
}

// A step from its JSON, or an empty text naming what is wrong.
std::string step_from_json(const json& object, JournalStep& step) {
  if (!object.is_object()) return "a step is not an object";
  for (const char* key : {"target", "staged", "aside"})
    if (!object.contains(key) || !object[key].is_string()) return std::string("a step has no \"") + key + "\"";
  if (!object.contains("size") || !object["size"].is_number_unsigned()) return "a step has no size";
  const json& earlier = object.value("earlier_size", json(nullptr));
  if (!earlier.is_null() && !earlier.is_number_unsigned()) return "a step has a wrong earlier size";

  const std::string target = object["target"].get<std::string>();
  // Only '/' separates: a '\' or ':' in a name is refused by the name check below.
  // Part by part, so the path has the platform's own separators.
  fs::path folder;
  std::size_t start = 0;
  for (std::size_t slash = target.find('/'); slash != std::string::npos; slash = target.find('/', start)) {
    folder /= path_from_utf8(std::string_view(target).substr(start, slash - start));
    start = slash + 1;
  }
  const fs::path name = path_from_utf8(std::string_view(target).substr(start));
  if (!is_category_folder(folder) || !is_plain_file_name(name)) return "names a file outside the terminal: " + target;
  step.target = folder / name;
  step.staged = path_from_utf8(object["staged"].get<std::string>());
  step.aside = path_from_utf8(object["aside"].get<std::string>());
  for (const fs::path* temporary : {&step.staged, &step.aside}) {
    if (!is_plain_file_name(*temporary) || !is_temporary_name(*temporary))
      return "names a file that is not one of its own: " + path_to_utf8(*temporary);
  }
  step.size = object["size"].get<std::uintmax_t>();
  if (!earlier.is_null()) step.earlier_size = earlier.get<std::uintmax_t>();
  return std::string();
}

JournalRead journal_from_text(const fs::path& file, const std::string& text);

JournalRead refusal(const fs::path& file, const std::string& what) {
  JournalRead read;
  read.outcome = JournalRead::refused;
  read.reason = "Recovery journal refused, " + what + ": '" + path_to_utf8(file) + "'";
  return read;
}

}  // namespace

void write_journal(const fs::path& terminal_dir, const Journal& journal) {
  json steps = json::array();
  for (const JournalStep& step : journal.steps) steps.push_back(step_to_json(step));
  const json document = {{"format", JOURNAL_FORMAT},
                         {"process_id", journal.process_id},
                         {"rolling_back", journal.rolling_back},
                         {"steps", steps}};
  const fs::path file = terminal_dir / JOURNAL_NAME;
  replace_file_contents(file, document.dump(1) + "\n");
  sync_to_disk({file});  // the folder too, so the journal's name survives a power cut
}

JournalRead read_journal(const fs::path& terminal_dir) {
  const fs::path file = terminal_dir / JOURNAL_NAME;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    const std::error_code error = last_system_error();
    if (!entry_size(file)) return JournalRead{};  // nothing there
    return refusal(file, "it cannot be read (" + describe(error) + ")");
  }
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return refusal(file, "it cannot be read");
  if (is_blank(text)) return refusal(file, "it is empty");
  try {
    return journal_from_text(file, text);
  } catch (const json::exception& failure) {
    return refusal(file, std::string("it is damaged (") + failure.what() + ")");
  }
}

namespace {

JournalRead journal_from_text(const fs::path& file, const std::string& text) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return refusal(file, "it is damaged (not a JSON object)");
  if (document.value("format", 0) != JOURNAL_FORMAT) return refusal(file, "it is damaged (unknown format)");
  if (!document.contains("steps") || !document["steps"].is_array()) return refusal(file, "it is damaged (no steps)");
  JournalRead read;
  read.outcome = JournalRead::read;
  const json& process = document.value("process_id", json(0));
  read.journal.process_id = process.is_number_unsigned() ? process.get<unsigned long>() : 0;
  const json& rolling_back = document.value("rolling_back", json(false));
  read.journal.rolling_back = rolling_back.is_boolean() && rolling_back.get<bool>();
  for (const json& object : document["steps"]) {
    JournalStep step;
    const std::string wrong = step_from_json(object, step);
    if (!wrong.empty()) return refusal(file, "it " + wrong);
    read.journal.steps.push_back(std::move(step));
  }
  return read;
}

}  // namespace

void remove_journal(const fs::path& terminal_dir) { delete_file_if_present(terminal_dir / JOURNAL_NAME); }

bool is_temporary_name(const fs::path& name, unsigned long* process_id) {
  // ".<name>.<pid>.<n>.part", read from the end: the name itself may hold dots and digits.
  const std::string text = path_to_utf8(name);
  constexpr std::string_view suffix = ".part";
  if (text.size() < 2 + suffix.size() || text.front() != '.' || !text.ends_with(suffix)) return false;
  std::size_t end = text.size() - suffix.size();
  std::array<std::string, 2> numbers;  // n, then pid
  for (std::string& number : numbers) {
    const std::size_t dot = text.rfind('.', end - 1);
    if (dot == std::string::npos || dot == 0 || dot + 1 == end) return false;
    number = text.substr(dot + 1, end - dot - 1);
    if (number.size() > 10 || number.find_first_not_of("0123456789") != std::string::npos) return false;
    end = dot;
  }
  if (end <= 1) return false;  // no name between the leading dot and the pid
  unsigned long owner = 0;
  const std::string& pid = numbers[1];
  if (std::from_chars(pid.data(), pid.data() + pid.size(), owner).ec != std::errc()) return false;  // too large
  if (process_id != nullptr) *process_id = owner;
  return true;
}

}  // namespace installer
