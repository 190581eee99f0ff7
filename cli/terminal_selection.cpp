#include "cli/terminal_selection.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/case_folding.h"
#include "base/escaped_name.h"
#include "base/name_case.h"
#include "base/shown_path.h"
#include "base/text.h"
#include "terminals/display_names.h"
#include "terminals/added_folders.h"
#include "terminals/folder_identity.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// Folder names compare as the platform's file names do: Windows ignores case (here ASCII
// case, which covers MetaTrader's hexadecimal names), POSIX does not.
bool same_folder_name(const std::string& a, const std::string& b) {
  if (!platform_ignores_name_case()) return a == b;
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool starts_with_folder_name(const std::string& folder, const std::string& start) {
  return folder.size() >= start.size() && same_folder_name(folder.substr(0, start.size()), start);
}

// The shortest start of a data folder's name that names it: the short id the window shows.
constexpr std::size_t SHORTEST_PREFIX = 8;

std::size_t characters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The path as the scan found it, or as --list shows it (made absolute), or any path to it.
bool leads_to_same_folder(const std::string& name, const fs::path& given, const TerminalInfo& terminal) {
  if (name == terminal.path || name == shown_path(terminal.path)) return true;
  std::error_code error;
  return fs::equivalent(given, path_from_utf8(terminal.path), error) && !error;
}

// The indexes of the terminals `name` stands for, by the first rule any terminal meets: the
// data folder's name; a path to the same folder; the row's label as the window shows it; a
// display name; the start of a data folder's name of 8 characters or more (one terminal's
// alone, or the name is ambiguous). Labels
// and display names compare without regard to case (Unicode simple case folding).
std::vector<std::size_t> matches_of(const std::vector<TerminalInfo>& scanned, const std::vector<std::string>& labels,
                                    const std::string& name) {
  const auto all_where = [&](const auto& meets) {
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
      if (meets(i)) matches.push_back(i);
    }
    return matches;
  };
  if (auto matches = all_where([&](std::size_t i) { return same_folder_name(data_folder_name(scanned[i]), name); });
      !matches.empty())
    return matches;
  const fs::path given = path_from_utf8(name);
  if (auto matches = all_where([&](std::size_t i) { return leads_to_same_folder(name, given, scanned[i]); });
      !matches.empty())
    return matches;
  const std::string folded = fold_case(name);
  if (auto matches = all_where([&](std::size_t i) { return fold_case(labels[i]) == folded; }); !matches.empty())
    return matches;
  if (auto matches = all_where([&](std::size_t i) { return fold_case(scanned[i].name) == folded; }); !matches.empty())
    return matches;
  if (characters(name) < SHORTEST_PREFIX) return {};
  return all_where([&](std::size_t i) { return starts_with_folder_name(data_folder_name(scanned[i]), name); });
}

// "Terminal 'X' matches 3 terminals; ..." with each of them as the window shows it.
std::string ambiguity(const std::string& name, const std::vector<std::size_t>& matches,
                      const std::vector<TerminalInfo>& scanned, const std::vector<std::string>& labels) {
  std::string text = "Terminal '" + escaped_name(name) + "' matches " + std::to_string(matches.size()) +
                     " terminals; give the one you mean as the window shows it, or its full path:";
  for (const std::size_t i : matches) {
    text += "\n  " + escaped_name(labels[i]);
    if (!labels[i].ends_with("(" + scanned[i].path + ")")) text += "  (" + escaped_name(shown_path(scanned[i].path)) + ")";
  }
  return text;
}

}  // namespace

std::string data_folder_name(const TerminalInfo& terminal) {
  const fs::path folder = path_from_utf8(terminal.path);
  // A trailing separator leaves an empty last component; the folder's name is the one before.
  return path_to_utf8(folder.has_filename() ? folder.filename() : folder.parent_path().filename());
}

TerminalSelection select_terminals(const std::vector<TerminalInfo>& scanned, const std::vector<std::string>& names) {
  std::vector<bool> chosen(scanned.size(), false);
  std::vector<TerminalInfo> extra;
  const std::vector<std::string> labels = distinguishing_names_english(scanned);
  for (const std::string& name : names) {
    const std::vector<std::size_t> matches = matches_of(scanned, labels, name);
    if (matches.empty() && holds_mql5(name)) {
      // A folder the scan did not find, named by its path: served after the listed ones.
      if (std::none_of(extra.begin(), extra.end(), [&](const TerminalInfo& t) { return folder_key(t.path) == folder_key(name); }))
        extra.push_back(added_terminal(name));
      continue;
    }
    if (matches.empty())
      return {{}, "Unknown terminal '" + escaped_name(name) + "': --list shows the terminals found.", "unknown_terminal"};
    if (matches.size() > 1) return {{}, ambiguity(name, matches, scanned, labels), "ambiguous_terminal"};
    chosen[matches.front()] = true;
  }
  TerminalSelection selection;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    if (chosen[i]) selection.terminals.push_back(scanned[i]);
  }
  selection.terminals.insert(selection.terminals.end(), extra.begin(), extra.end());
  return selection;
}

}  // namespace installer
