#pragma once
// Finding the MetaTrader 5 terminal data folders of the user and naming each terminal.

#include <string>
#include <vector>

#include "terminals/environment.h"
#include "terminals/terminal_info.h"

namespace installer {

// APPDATA joined with MetaQuotes and Terminal by the platform separator, with no second
// separator where APPDATA already ends in `\` or `/`.
std::string terminal_root(const std::string& appdata);

// Scans one terminal root folder: its entries in the listing's own order, folders only
// (links followed, broken links skipped), each holding something named MQL5. A root that
// is absent or cannot be listed gives an empty list.
std::vector<TerminalInfo> scan_terminal_root(const std::string& root);

// All terminals of the user: the root under APPDATA; on Linux and macOS, where APPDATA is
// unset, the Wine prefixes instead.
std::vector<TerminalInfo> get_mt5_folders(const ScanEnvironment& environment);

// The display name of one terminal data folder from its origin.txt, or
// "Unknown (<folder>)" when the file is absent or unreadable. Never fails.
std::string get_broker_name(const std::string& terminal_path);

}  // namespace installer
