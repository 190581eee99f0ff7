#pragma once
// Where the program keeps its log: a folder of the user's own local data, the same for the
// window and the command line, found without Qt (the command line starts none):
//   Windows: %LOCALAPPDATA%\Vormalin\Vormalin Manager
//   Linux:   $XDG_DATA_HOME/Vormalin/Vormalin Manager, else ~/.local/share/Vormalin/Vormalin Manager

#include <filesystem>
#include <optional>
#include <string_view>

namespace installer {

inline constexpr char LOG_FILE_NAME[] = "VormalinManager.log";

// The variables the folder is made of; a platform reads only its own.
struct LogFolderVariables {
  std::optional<std::filesystem::path> local_appdata;  // LOCALAPPDATA (Windows)
  std::optional<std::filesystem::path> xdg_data_home;  // XDG_DATA_HOME (elsewhere)
  std::optional<std::filesystem::path> home;           // HOME (elsewhere)

  static LogFolderVariables from_process();
};

// The per-user log folder; empty when the variables name none (unset, empty or relative).
std::filesystem::path user_log_folder(const LogFolderVariables& variables);

// The log file in that folder; empty when there is no folder.
std::filesystem::path user_log_file(const LogFolderVariables& variables);

}  // namespace installer
