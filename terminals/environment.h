#pragma once

#include <optional>
#include <string>

namespace installer {

// The variables the scan reads: APPDATA, and where APPDATA is unset on Linux and macOS,
// HOME and WINEPREFIX for the Wine prefixes. Values are UTF-8 (read as wide text on Windows).
struct ScanEnvironment {
  std::optional<std::string> appdata;
  std::optional<std::string> home;
  std::optional<std::string> wineprefix;

  static ScanEnvironment from_process();
};

// One environment variable as UTF-8, nothing when unset.
std::optional<std::string> read_environment_variable(const char* name);

}  // namespace installer
