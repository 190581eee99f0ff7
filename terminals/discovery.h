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

// All terminals of the user: the root under APPDATA; on Linux and macOS, where APPDATA is
// unset, the Wine prefixes instead.
std::vector<TerminalInfo> get_mt5_folders(const ScanEnvironment& environment);

}  // namespace installer
