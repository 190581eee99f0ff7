// The Windows half of base/program_dir.h: the module's own file name, as wide text.
#include "base/program_dir.h"

#include <windows.h>

#include <string>

namespace fs = std::filesystem;

namespace installer {

fs::path resolve_program_dir() {
  // The wide path, so folders outside the ANSI code page survive.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return fs::current_path();
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return fs::path(buffer).parent_path();
}

}  // namespace installer
