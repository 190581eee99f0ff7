#include "cli/terminal_selection.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "terminals/added_folders.h"
#include "terminals/folder_identity.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// Folder names compare as the platform's file names do: Windows ignores case (here ASCII
// case, which covers MetaTrader's hexadecimal names), POSIX does not.
bool same_folder_name(const std::string& a, const std::string& b) {
#ifdef _WIN32
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
#else
  return a == b;
#endif
}

bool leads_to_same_folder(const std::string& name, const fs::path& given, const TerminalInfo& terminal) {
  if (name == terminal.path) return true;
  std::error_code error;
  return fs::equivalent(given, path_from_utf8(terminal.path), error) && !error;
}

// The indexes of the terminals `name` stands for.
std::vector<std::size_t> matches_of(const std::vector<TerminalInfo>& scanned, const std::string& name) {
  std::vector<std::size_t> matches;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    if (same_folder_name(data_folder_name(scanned[i]), name)) matches.push_back(i);
  }
  if (!matches.empty()) return matches;
  const fs::path given = path_from_utf8(name);
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    if (leads_to_same_folder(name, given, scanned[i])) matches.push_back(i);
  }
  if (!matches.empty()) return matches;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    if (scanned[i].name == name) matches.push_back(i);
  }
  return matches;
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
  for (const std::string& name : names) {
    const std::vector<std::size_t> matches = matches_of(scanned, name);
    if (matches.empty() && holds_mql5(name)) {
      // A folder the scan did not find, named by its path: served after the listed ones.
      if (std::none_of(extra.begin(), extra.end(), [&](const TerminalInfo& t) { return folder_key(t.path) == folder_key(name); }))
        extra.push_back(added_terminal(name));
      continue;
    }
    if (matches.empty())
      return {{}, "Unknown terminal '" + name + "': --list shows the terminals found.", "unknown_terminal"};
    if (matches.size() > 1)
      return {{}, "Terminal '" + name + "' matches " + std::to_string(matches.size()) + " terminals: give its full path.",
              "ambiguous_terminal"};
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
