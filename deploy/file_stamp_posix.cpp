#include <sys/stat.h>

#include <cerrno>

#include "deploy/file_stamp.h"

namespace installer {

Examined examine(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return {(errno == ENOENT || errno == ENOTDIR) ? Examined::absent : Examined::failed, {}, false, {}};
  if (S_ISDIR(status.st_mode)) return {Examined::folder, {}, false, {}};
  if (!S_ISREG(status.st_mode)) return {Examined::other, {}, false, {}};
#if defined(__APPLE__)
  const struct timespec modified = status.st_mtimespec;
#else
  const struct timespec modified = status.st_mtim;
#endif
  Examined found{Examined::regular_file, {}, status.st_uid == ::geteuid(), {}};
  found.identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                    static_cast<std::uint64_t>(status.st_size),
                    static_cast<std::int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec};
  return found;
}

}  // namespace installer
