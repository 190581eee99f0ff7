// POSIX: the XDG data folder, else the home folder's .local/share.

#include <cstdlib>

#include "base/log_folder.h"

namespace installer {

namespace {

std::optional<std::filesystem::path> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

LogFolderVariables LogFolderVariables::from_process() {
  return {.local_appdata = std::nullopt, .xdg_data_home = variable("XDG_DATA_HOME"), .home = variable("HOME")};
}

}  // namespace installer
