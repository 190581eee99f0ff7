#pragma once
// Finding the MetaTrader 5 terminal data folders of the user: the root under APPDATA, or
// the Wine prefixes. Scanning one root and naming its terminals is root_scan's job.

#include <string>
#include <string_view>
#include <vector>

#include "terminals/environment.h"
#include "terminals/root_scan.h"  // scan_terminal_root and get_broker_name, part of this interface
#include "terminals/terminal_info.h"

namespace installer {

// APPDATA joined with MetaQuotes and Terminal by the platform separator, with no second
// separator where APPDATA already ends in `\` or `/`.
std::string terminal_root(const std::string& appdata);

// All terminals of the user: the root under APPDATA, then the portable installations (the
// folders its terminals' origin.txt name, those one level below Program Files, Program Files
// (x86), the user's profile and the system drive's root, and the folders of the running
// terminal64.exe processes), each folder once. On Linux and macOS, where APPDATA is unset,
// the Wine prefixes instead, by the same rules.
std::vector<TerminalInfo> get_mt5_folders(const ScanEnvironment& environment);

// Where get_mt5_folders looks, for a person reading it: the APPDATA root and the folders
// searched for portable installations, or the Wine prefixes.
std::vector<std::string> scan_locations(const ScanEnvironment& environment);

// Marks the terminals that lie below the environment's Program Files folders.
void mark_program_files(const ScanEnvironment& environment, std::vector<TerminalInfo>& terminals);



}  // namespace installer
