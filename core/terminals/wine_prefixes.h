#pragma once
// Where MetaTrader 5 keeps its terminals under Wine on Linux and macOS.

#include <string>
#include <vector>

#include "terminals/environment.h"
#include "terminals/terminal_info.h"

namespace installer {

// The terminals inside the Wine prefixes of the user ($WINEPREFIX, ~/.mt5, ~/.wine, and on
// macOS the MetaTrader bundle's prefix), in that order, each folder listed once.
std::vector<TerminalInfo> scan_wine_prefixes(const ScanEnvironment& environment);

// The prefixes the scan looks in, in its order (none on Windows).
std::vector<std::string> wine_prefix_candidates(const ScanEnvironment& environment);

}  // namespace installer
