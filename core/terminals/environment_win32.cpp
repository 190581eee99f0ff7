// The Windows half of terminals/environment.h.
#include "terminals/environment.h"

#include "base/environment_variable.h"

#include <windows.h>

#include <string>

namespace installer {

ScanEnvironment ScanEnvironment::from_process() {
  ScanEnvironment environment;
  environment.appdata = read_environment_variable("APPDATA");
  environment.program_files = read_environment_variable("ProgramFiles");
  environment.program_files_x86 = read_environment_variable("ProgramFiles(x86)");
  environment.user_profile = read_environment_variable("USERPROFILE");
  environment.system_drive = read_environment_variable("SystemDrive");
  environment.running_terminal_folders = installer::running_terminal_folders();
  return environment;
}

}  // namespace installer
