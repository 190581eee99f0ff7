// The POSIX half of terminals/environment.h: variables are UTF-8 bytes as they stand, and
// where APPDATA is unset the Wine prefixes stand in for it.
#include "terminals/environment.h"

#include "base/environment_variable.h"

#include <cstdlib>

namespace installer {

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
