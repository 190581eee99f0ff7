#include "deploy/journal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <type_traits>
#include <ctime>
#include <chrono>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/local_time.h"
#include "base/small_file.h"
#include "base/text.h"
#include "deploy/category_folders.h"
#include "deploy/own_names.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace installer {

namespace {

constexpr MessageText REFUSED{
    "journal_refused",
    VORMALIN_TEXT("Message",
                  "The journal of an interrupted install was not used, %1: '%2'. The earlier copies it set aside, if "
                  "any, are the hidden files named '.<file name>.<number>.part' beside their places in MQL5\\Experts, "
                  "MQL5\\Indicators, MQL5\\Scripts and MQL5\\Profiles\\Templates. Put back or delete them as you "
                  "need, then delete the journal to use this terminal again.")};
constexpr MessageText DAMAGED{"journal_damaged", VORMALIN_TEXT("Message", "it is damaged (%1)")};
constexpr MessageText EMPTY{"journal_empty", VORMALIN_TEXT("Message", "it holds nothing")};
constexpr MessageText OLDER{"journal_older_format",
                            VORMALIN_TEXT("Message", "it was written by an older version of Vormalin Manager")};
constexpr MessageText UNREADABLE{"journal_unreadable", VORMALIN_TEXT("Message", "it cannot be read (%1)")};
constexpr MessageText OUTSIDE{"journal_outside",
                              VORMALIN_TEXT("Message", "it names a file outside the terminal's category folders: %1")};
constexpr MessageText NOT_ITS_OWN{"journal_not_its_own",
                                  VORMALIN_TEXT("Message", "it names a file that is not one of its own: %1")};
constexpr MessageText OF_ELEVATED_RUN{
    "journal_of_elevated_run",
    VORMALIN_TEXT("Message",
                  "An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager "
                  "once as administrator (or root) to finish it: '%1'")};
constexpr MessageText TOO_LARGE{
    "journal_too_large",
    VORMALIN_TEXT("Message",
                  "The kit's %1 files, with names this long, make an install's journal larger than this program "
                  "reads back: list fewer files or shorter names in installer_config.json")};


std::string_view key_of(Category category) { return list_key(category); }

std::optional<Category> category_of(std::string_view key) {
  for (const Category category : ALL_CATEGORIES)
    if (list_key(category) == key) return category;
  return std::nullopt;
}

// A plain file name: one component, nothing that could climb out of its folder or name a drive.
bool is_plain_file_name(std::string_view text) {
  if (text.empty() || text == "." || text == "..") return false;
  return text.find_first_of("/\\:") == std::string_view::npos && text.find('\0') == std::string_view::npos;
}

json identity_to_json(const FileIdentity& identity) {
  return {{"file", identity.file},
          {"file_high", identity.file_high},
          {"size", identity.size},
          {"modified", identity.modified},
          {"born", identity.born}};
}

// A whole number of the type asked for, or a type error (a float would not convert safely,
// nor a negative number to an unsigned one).
template <typename Number>
Number number_of(const json& object, const char* key) {
  const json& value = object.at(key);
  const bool fits = std::is_signed_v<Number> ? value.is_number_integer() : value.is_number_unsigned();
  if (!fits) throw json::type_error::create(302, std::string(key) + " is not a whole number", &value);
  return value.get<Number>();
}

// Throws json::exception (a type error) on anything malformed.
FileIdentity identity_from_json(const json& object) {
  FileIdentity identity;
  identity.file = number_of<std::uint64_t>(object, "file");
  identity.file_high = number_of<std::uint64_t>(object, "file_high");
  identity.size = number_of<std::uint64_t>(object, "size");
  identity.modified = number_of<std::int64_t>(object, "modified");
  identity.born = number_of<std::int64_t>(object, "born");
  return identity;
}

// A JSON string as UTF-8, or a type error.
std::string text_of(const json& object, const char* key) {
  const json& value = object.at(key);
  if (!value.is_string()) throw json::type_error::create(302, std::string(key) + " is not a string", &value);
  return value.get<std::string>();
}

// One of the folders on the way from the terminal folder to a category folder: "MQL5",
// "MQL5/Experts", "MQL5/Profiles", "MQL5/Profiles/Templates" and so on.
bool is_folder_on_a_category_path(const std::string& folder) {
  for (const Category category : ALL_CATEGORIES) {
    const std::vector<fs::path> path = category_path(category);
    for (std::size_t length = 1; length <= path.size(); ++length)
      if (relative_folder_text({path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length)}) == folder) return true;
  }
  return false;
}

JournalRead refusal(const fs::path& file, const Message& why) {
  JournalRead read;
  read.outcome = JournalRead::Outcome::Refused;
  read.reason = journal_refused(file, why);
  return read;
}

}  // namespace

std::string journal_time_now() {
  const std::time_t now = std::time(nullptr);
  const std::tm utc = utc_parts(now).value_or(std::tm{});
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

std::int64_t journal_seconds_now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string journal_text(const Journal& journal) {
  json folders = json::array();
  for (const JournalFolder& folder : journal.folders)
    folders.push_back({{"category", key_of(folder.category)}, {"id", identity_to_json(folder.identity)}});
  json steps = json::array();
  for (const JournalStep& step : journal.steps) {
    steps.push_back({{"category", key_of(step.category)},
                     {"name", path_to_utf8(step.name)},
                     {"staged", path_to_utf8(step.staged)},
                     {"aside", path_to_utf8(step.aside)},
                     {"new", identity_to_json(step.new_copy)},
                     {"earlier", step.earlier ? identity_to_json(*step.earlier) : json(nullptr)},
                     {"placeholder", identity_to_json(step.placeholder)}});
  }
  const json document = {{"format", JOURNAL_FORMAT},     {"token", journal.token},
                         {"process_id", journal.process_id}, {"started", journal.started},
                         {"started_at", journal.started_at}, {"stable_ids", journal.stable_ids},
                         {"folders", folders},               {"created", journal.created},
                         {"steps", steps}};
  return document.dump(1) + "\n";
}

bool journal_would_fit(const std::vector<KitFile>& files) {
  // A bound first, so that an ordinary kit costs no journal text per terminal: a step holds
  // its name three times (each character escaped to at most six) and well under 1 KiB else.
  constexpr std::uintmax_t STEP_BYTES = 1024;
  constexpr std::uintmax_t ESCAPED = 6;
  std::uintmax_t bound = 4 * STEP_BYTES;
  for (const KitFile& file : files) bound += STEP_BYTES + 3 * ESCAPED * file.target_name.native().size();
  if (bound <= JOURNAL_FILE_CAP) return true;
  // The longest the install can make it: the widest numbers, every step with an earlier copy.
  constexpr FileIdentity WIDEST{UINT64_MAX, UINT64_MAX, UINT64_MAX, INT64_MIN, INT64_MIN};
  Journal journal;
  journal.token = std::string(32, 'f');
  journal.process_id = ULONG_MAX;
  journal.started = journal_time_now();
  journal.started_at = INT64_MIN;
  for (const Category category : ALL_CATEGORIES) journal.folders.push_back({category, WIDEST});
  journal.created = {"MQL5", "MQL5/Experts", "MQL5/Indicators", "MQL5/Scripts", "MQL5/Profiles", "MQL5/Profiles/Templates"};
  constexpr unsigned WIDEST_COUNTER = UINT_MAX;
  for (const KitFile& file : files) {
    journal.steps.push_back({file.category, file.target_name, own_temporary_name(file.target_name, journal.token, WIDEST_COUNTER),
                             own_temporary_name(file.target_name, journal.token, WIDEST_COUNTER), WIDEST, WIDEST, WIDEST});
  }
  return journal_text(journal).size() <= JOURNAL_FILE_CAP;
}

Message journal_too_large(std::size_t files) { return Message(TOO_LARGE, {Message::number(static_cast<std::intmax_t>(files))}); }

void write_journal(const TerminalFolder& terminal, const Journal& journal) {
  // Written under a temporary name of the run, so a kill mid-write leaves a file the next
  // run knows as the run's own, never half a journal.
  terminal.write_durably(JOURNAL_NAME, own_temporary_name(JOURNAL_NAME, journal.token, 0), journal_text(journal));
}

Message journal_refused(const fs::path& file, const Message& why) {
  return Message(REFUSED, {why, Message::path(file)});
}

void mark_rolling_back(const TerminalFolder& terminal) {
  terminal.rename(JOURNAL_NAME, JOURNAL_UNDO_NAME);
  terminal.sync();
}

JournalRead read_journal(const TerminalFolder& terminal) {
  bool undoing = false;
  FolderEntry entry = terminal.examine(JOURNAL_NAME);
  if (entry.kind == FolderEntry::Kind::Absent) {
    entry = terminal.examine(JOURNAL_UNDO_NAME);
    if (entry.kind == FolderEntry::Kind::Absent) return JournalRead{};
    undoing = true;
  }
  const char* name = undoing ? JOURNAL_UNDO_NAME : JOURNAL_NAME;
  const fs::path file = terminal.path() / name;
  if (!entry.owned_by_us && entry.owned_by_elevated && !running_elevated()) {
    JournalRead read;
    read.outcome = JournalRead::Outcome::Refused;
    read.reason = Message(OF_ELEVATED_RUN, {Message::path(file)});
    return read;
  }
  if (entry.kind == FolderEntry::Kind::RegularFile && entry.links != 1)
    return refusal(file, Message(NOT_ITS_OWN, {Message::path(file)}));
  const SmallFile read = terminal.read_own_file(name, JOURNAL_FILE_CAP);
  if (read.absent) return JournalRead{};
  if (!read.bytes) return refusal(file, Message(UNREADABLE, {read.error}));
  return journal_from_text(file, *read.bytes, undoing);
}

JournalRead journal_from_text(const fs::path& file, std::string_view text, bool undoing) {
  if (is_blank(text)) return refusal(file, Message(EMPTY));
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    return refusal(file, Message(DAMAGED, {Message::text("not a JSON object")}));
  const json& format = document.value("format", json(nullptr));
  if (format.is_number_integer() && format.get<int>() < JOURNAL_FORMAT) return refusal(file, Message(OLDER));
  if (!format.is_number_integer() || format.get<int>() != JOURNAL_FORMAT)
    return refusal(file, Message(DAMAGED, {Message::text("unknown format")}));

  JournalRead read;
  read.outcome = JournalRead::Outcome::Read;
  Journal& journal = read.journal;
  journal.rolling_back = undoing;
  std::set<std::pair<Category, fs::path>> names;  // each name once: a step's acts touch its own names only
  const auto named_once = [&](Category category, const fs::path& name) { return names.emplace(category, name).second; };
  try {
    journal.token = text_of(document, "token");
    if (!is_run_token(journal.token)) return refusal(file, Message(DAMAGED, {Message::text("no token")}));
    journal.process_id = number_of<unsigned long>(document, "process_id");
    journal.started = text_of(document, "started");
    journal.started_at = number_of<std::int64_t>(document, "started_at");
    journal.stable_ids = document.at("stable_ids").get<bool>();
    for (const json& folder : document.at("folders")) {
      const std::optional<Category> category = category_of(text_of(folder, "category"));
      if (!category) return refusal(file, Message(OUTSIDE, {Message::text(text_of(folder, "category"))}));
      journal.folders.push_back({*category, identity_from_json(folder.at("id"))});
    }
    for (const json& made : document.at("created")) {
      const std::string folder = made.is_string() ? made.get<std::string>() : std::string();
      if (!is_folder_on_a_category_path(folder)) return refusal(file, Message(OUTSIDE, {Message::text(folder)}));
      journal.created.push_back(folder);
    }
    for (const json& object : document.at("steps")) {
      JournalStep step;
      const std::string key = text_of(object, "category");
      const std::optional<Category> category = category_of(key);
      const std::string name = text_of(object, "name");
      const bool known_folder = category && std::any_of(journal.folders.begin(), journal.folders.end(),
                                                        [&](const JournalFolder& f) { return f.category == *category; });
      if (!known_folder || !is_plain_file_name(name))
        return refusal(file, Message(OUTSIDE, {Message::text(key + "/" + name)}));
      step.category = *category;
      step.name = path_from_utf8(name);
      if (is_own_temporary_name(step.name, journal.token) || !named_once(step.category, step.name))
        return refusal(file, Message(DAMAGED, {Message::text("a name twice")}));
      for (const auto& [member, field] : {std::pair{&step.staged, "staged"}, std::pair{&step.aside, "aside"}}) {
        const std::string temporary = text_of(object, field);
        if (!is_plain_file_name(temporary) || !is_own_temporary_name(path_from_utf8(temporary), journal.token))
          return refusal(file, Message(NOT_ITS_OWN, {Message::text(temporary)}));
        *member = path_from_utf8(temporary);
        if (!named_once(step.category, *member)) return refusal(file, Message(DAMAGED, {Message::text("a name twice")}));
      }
      step.new_copy = identity_from_json(object.at("new"));
      if (!object.at("earlier").is_null()) step.earlier = identity_from_json(object.at("earlier"));
      step.placeholder = identity_from_json(object.at("placeholder"));
      journal.steps.push_back(std::move(step));
    }
  } catch (const json::exception& failure) {
    return refusal(file, Message(DAMAGED, {Message::text(failure.what())}));
  }
  return read;
}

void remove_journal(const TerminalFolder& terminal, bool durable) {
  for (const char* name : {JOURNAL_NAME, JOURNAL_UNDO_NAME}) {
    const FolderEntry entry = terminal.examine(name);
    if (entry.kind != FolderEntry::Kind::Absent) terminal.remove_file(name);
  }
  if (durable) terminal.sync();
}

}  // namespace installer
