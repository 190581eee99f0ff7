#include "base/presence.h"

#include <windows.h>

namespace installer {

bool entry_exists(const std::filesystem::path& path) {
  // The attributes of a link are its own, so a dangling link counts.
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD code = GetLastError();
  return code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND;
}

}  // namespace installer
