// The POSIX half of terminals/environment.h: variables are UTF-8 bytes as they stand, and
// where APPDATA is unset the Wine prefixes stand in for it.
#include "terminals/environment.h"

#include <cstdlib>

namespace installer {

std::optional<std::string> read_environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

ScanEnvironment ScanEnvironment::from_process() {
  ScanEnvironment environment;
  environment.appdata = read_environment_variable("APPDATA");
  // The Wine prefixes stand in for APPDATA only where it is unset.
  if (!environment.appdata) {
    environment.home = read_environment_variable("HOME");
    environment.wineprefix = read_environment_variable("WINEPREFIX");
  }
  return environment;
}

}  // namespace installer
