// The POSIX half of base/program_dir.h: /proc/self/exe on Linux, the loader's own answer on
// macOS.
#include "base/program_dir.h"

#include <string>
#include <system_error>

#ifdef __APPLE__
#include <mach-o/dyld.h>

#include <cstdint>
#endif

namespace fs = std::filesystem;

namespace installer {

fs::path resolve_program_dir() {
#ifdef __APPLE__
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
