#include "terminals/discovery.h"

#include "terminals/root_scan.h"
#include "terminals/wine_prefixes.h"

namespace installer {

namespace {

bool ends_in_separator(std::string_view text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

}  // namespace

std::string terminal_root(const std::string& appdata) {
  std::string root = appdata;
  if (!root.empty() && !ends_in_separator(root)) root += TERMINAL_PATH_SEPARATOR;
  root += "MetaQuotes";
  root += TERMINAL_PATH_SEPARATOR;
  root += "Terminal";
  return root;
}

std::vector<TerminalInfo> get_mt5_folders(const ScanEnvironment& environment) {
  if (environment.appdata) return scan_terminal_root(terminal_root(*environment.appdata));
#ifdef _WIN32
  return {};
#else
  return scan_wine_prefixes(environment);
#endif
}

}  // namespace installer
