// Windows: the local application data folder, read as wide text (never through the ANSI
// code page).

#include "base/environment_variable.h"
#include "base/log_folder.h"

namespace installer {

LogFolderVariables LogFolderVariables::from_process() {
  LogFolderVariables variables;
  variables.local_appdata = read_environment_path("LOCALAPPDATA");
  return variables;
}

}  // namespace installer
