#pragma once
// The list of terminals the window and the command line show: the scan, then the folders the
// user added that the scan did not find.

#include <string>
#include <vector>

#include "terminals/environment.h"
#include "terminals/terminal_info.h"

namespace installer {

// The scan, then the remembered folders that are not listed already (compared by
// folder_key), marked for Program Files. An added folder that holds no MQL5 now stays
// listed with `found` false, so it can be removed.
std::vector<TerminalInfo> list_terminals(const ScanEnvironment& environment, const std::vector<std::string>& added);

}  // namespace installer
