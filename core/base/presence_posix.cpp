#include "base/presence.h"

#include <sys/stat.h>

#include <cerrno>

namespace installer {

bool entry_exists(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

}  // namespace installer
