#include "terminals/wine_prefixes.h"

namespace installer {

// Windows has no Wine prefixes: its terminals are found under APPDATA alone.
std::vector<TerminalInfo> scan_wine_prefixes(const ScanEnvironment&) { return {}; }

std::vector<std::string> wine_prefix_candidates(const ScanEnvironment&) { return {}; }

}  // namespace installer
