// POSIX: the XDG data folder, else the home folder's .local/share.

#include "base/environment_variable.h"
#include "base/log_folder.h"

namespace installer {

LogFolderVariables LogFolderVariables::from_process() {
  return {.local_appdata = std::nullopt,
          .xdg_data_home = read_environment_path("XDG_DATA_HOME"),
          .home = read_environment_path("HOME")};
}

}  // namespace installer
