#include "terminals/root_scan.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/text.h"
#include "base/presence.h"
#include "base/small_file.h"
#include "terminals/display_names.h"
#include "terminals/origin_text.h"
#include "terminals/path_text.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

const fs::path MQL5_NAME{u8"MQL5"};
const fs::path ORIGIN_FILE_NAME{u8"origin.txt"};

std::string fallback_name(std::string_view terminal_path) {
  return unknown_terminal_name(folder_name_of(terminal_path)).english();
}

std::optional<std::string> origin_bytes(const fs::path& origin) {
  SmallFile read = read_small_file(origin, ORIGIN_FILE_CAP);
  if (read.absent) return std::nullopt;
  // The UTF-8 reading opens the file afresh when the first reading could not get its bytes.
  if (!read.bytes) read = read_small_file(origin, ORIGIN_FILE_CAP);
  return std::move(read.bytes);
}

std::optional<std::string> name_from_origin_file(const fs::path& origin) {
  const std::optional<std::string> bytes = origin_bytes(origin);
  if (!bytes) return std::nullopt;
  return display_name_from_origin(*bytes);
}

// A listed entry is a terminal data folder when it is a folder (judged through links) with
// something named MQL5 directly inside. Only a folder, or a link that leads to one, can have
// anything inside it: for a file or a broken link the MQL5 test fails as well. So that one
// test answers both questions with a single look-up per entry (the listing of Windows knows
// no entry types, so a separate folder test would cost one more). Any failure counts as no.
bool is_terminal_folder(const fs::directory_entry& entry) { return exists_following_links_false_on_failure(entry.path() / MQL5_NAME); }

// The record of one listed entry, or nothing when it is no terminal data folder or cannot
// be examined.
// `installation_folder` receives what its origin.txt names (empty when nothing), read with
// the same bytes as the name.
std::optional<TerminalInfo> examine_entry(const std::string& root, const fs::directory_entry& entry,
                                          std::string& installation_folder) {
  try {
    if (!is_terminal_folder(entry)) return std::nullopt;
    std::string path = root + terminal_path_separator() + path_to_utf8(entry.path().filename());
    std::optional<std::string> name;
    installation_folder.clear();
    if (const std::optional<std::string> bytes = origin_bytes(entry.path() / ORIGIN_FILE_NAME)) {
      name = display_name_from_origin(*bytes);
      installation_folder = installation_folder_from_origin(*bytes).value_or(std::string());
    }
    if (!name) name = fallback_name(path);
    return TerminalInfo{std::move(path), std::move(*name)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<TerminalInfo> scan_terminal_root(const std::string& root) { return scan_terminal_root(root, nullptr); }

std::vector<TerminalInfo> scan_terminal_root(const std::string& root, std::vector<std::string>* installation_folders) {
  std::vector<TerminalInfo> terminals;
  std::string installation_folder;
  std::error_code error;
  fs::directory_iterator entries;
  try {
    entries = fs::directory_iterator(path_from_utf8(root), error);
  } catch (const std::exception&) {
    return terminals;  // a root text that is no usable path
  }
  // A root that is absent, not a folder or not readable holds no terminals; a listing that
  // breaks off keeps what it found.
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    if (auto terminal = examine_entry(root, *entries, installation_folder)) {
      terminals.push_back(std::move(*terminal));
      if (installation_folders) installation_folders->push_back(installation_folder);
    }
  }
  return terminals;
}

std::string_view folder_name_of(std::string_view path_text) {
  while (path_text.size() > 1 && (path_text.back() == '/' || path_text.back() == '\\')) path_text.remove_suffix(1);
  return last_name_of(path_text);
}

std::string get_broker_name(const std::string& terminal_path) {
  try {
    if (auto name = name_from_origin_file(path_from_utf8(terminal_path) / ORIGIN_FILE_NAME)) return *name;
  } catch (const std::exception&) {
    // An unusable path or file gives the fallback name like any other failed reading.
  }
  return fallback_name(terminal_path);
}

}  // namespace installer
