/*
 * Finds the running executable's folder by asking the system for the program's own path and
 * dropping the file name. If the system gives no path, the working folder is returned instead.
 */
#include "base/program_dir.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <cstdint>
#endif

namespace fs = std::filesystem;

namespace installer {

fs::path resolve_program_dir() {
#ifdef _WIN32
  // The wide path, so folders outside the ANSI code page survive.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return fs::current_path();
    // A length equal to the buffer's size means the path was cut off, so the buffer doubles, from
    // 260 to 520 characters at first, and the call is repeated.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return fs::path(buffer).parent_path();
#elif defined(__APPLE__)
  std::uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);
  std::string buffer(size, '\0');
  if (_NSGetExecutablePath(buffer.data(), &size) != 0) return fs::current_path();
  std::error_code ec;
  const fs::path executable = fs::weakly_canonical(fs::path(buffer.c_str()), ec);
  return (ec ? fs::path(buffer.c_str()) : executable).parent_path();
#else
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return executable.parent_path();
#endif
}

}  // namespace installer
