#include "base/log_folder.h"

namespace installer {

namespace {

// A usable base folder: set, and absolute, so the log never lands in the working folder.
bool usable(const std::optional<std::filesystem::path>& folder) { return folder && folder->is_absolute(); }

}  // namespace

std::filesystem::path user_log_folder(const LogFolderVariables& variables) {
  std::filesystem::path data;
  if (usable(variables.local_appdata)) data = *variables.local_appdata;
  else if (usable(variables.xdg_data_home)) data = *variables.xdg_data_home;
  else if (usable(variables.home)) data = *variables.home / ".local" / "share";
  if (data.empty()) return {};
  // The organisation and program names the window's Qt gives its own data folder.
  return data / "Vormalin" / "Vormalin Manager";
}

std::filesystem::path user_log_file(const LogFolderVariables& variables) {
  const std::filesystem::path folder = user_log_folder(variables);
  return folder.empty() ? folder : folder / LOG_FILE_NAME;
}

}  // namespace installer
