#pragma once
// One terminal root folder (…/MetaQuotes/Terminal): its terminal data folders and their
// display names. The lowest layer of the scan; discovery and the Wine prefixes build on it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

// Scans one terminal root folder: its entries in the listing's own order, folders only
// (links followed, broken links skipped), each holding something named MQL5. A root that
// is absent or cannot be listed gives an empty list.
std::vector<TerminalInfo> scan_terminal_root(const std::string& root);
// The same, also giving for each terminal the installation folder its origin.txt names
// (empty when none), from the same reading of the file.
std::vector<TerminalInfo> scan_terminal_root(const std::string& root, std::vector<std::string>* installation_folders);

// A folder's own name from its path text: separators at the end dropped, then on Windows the
// last component by its path rules, elsewhere everything after the last slash (a backslash
// is an ordinary character there).
std::string_view folder_name_of(std::string_view path_text);

// The display name of one terminal data folder from its origin.txt, or
// "Unknown (<folder>)" when the file is absent or unreadable. Never fails.
std::string get_broker_name(const std::string& terminal_path);

}  // namespace installer
