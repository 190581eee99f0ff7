#include <sys/stat.h>

#include <cerrno>

#include "deploy/file_stamp.h"

namespace installer {

Examined examine(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return entry_of_kind((errno == ENOENT || errno == ENOTDIR) ? Examined::Kind::Absent : Examined::Kind::Failed);
  if (S_ISDIR(status.st_mode)) return entry_of_kind(Examined::Kind::Folder);
  if (!S_ISREG(status.st_mode)) return entry_of_kind(Examined::Kind::Other);
#if defined(__APPLE__)
  const struct timespec modified = status.st_mtimespec;
#else
  const struct timespec modified = status.st_mtim;
#endif
  Examined found = entry_of_kind(Examined::Kind::RegularFile);
  found.owned_by_us = status.st_uid == ::geteuid();
  found.links = static_cast<std::uint64_t>(status.st_nlink);
  found.identity.file = static_cast<std::uint64_t>(status.st_ino);
  found.identity.size = static_cast<std::uint64_t>(status.st_size);
  found.identity.modified = static_cast<std::int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec;
  return found;
}

}  // namespace installer
