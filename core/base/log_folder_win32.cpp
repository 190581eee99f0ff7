// Windows: the local application data folder, read as wide text (never through the ANSI
// code page).

#include <cstdlib>

#include "base/log_folder.h"

namespace installer {

LogFolderVariables LogFolderVariables::from_process() {
  LogFolderVariables variables;
  if (const wchar_t* value = _wgetenv(L"LOCALAPPDATA"); value != nullptr)
    variables.local_appdata = std::filesystem::path(value);
  return variables;
}

}  // namespace installer
