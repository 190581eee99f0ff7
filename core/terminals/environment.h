#pragma once

#include <optional>
#include <string>
#include <vector>

namespace installer {

// What the scan reads from the process: APPDATA, and where APPDATA is unset on Linux and
// macOS, HOME and WINEPREFIX for the Wine prefixes. On Windows also the folders one level
// below which portable installations are looked for, and the folders of the terminal64.exe
// processes running now. Values are UTF-8 (read as wide text on Windows).
struct ScanEnvironment {
  std::optional<std::string> appdata;
  std::optional<std::string> home;
  std::optional<std::string> wineprefix;
  std::optional<std::string> program_files;      // %ProgramFiles%
  std::optional<std::string> program_files_x86;  // %ProgramFiles(x86)%
  std::optional<std::string> user_profile;       // %USERPROFILE%
  std::optional<std::string> system_drive;       // %SystemDrive%, e.g. "C:"
  std::vector<std::string> running_terminal_folders;

  static ScanEnvironment from_process();
};

// The installation folders of the terminal64.exe processes this user runs now (Windows; none
// elsewhere). Asks nothing that needs extra rights; a process it may not look at is skipped.
std::vector<std::string> running_terminal_folders();

}  // namespace installer
