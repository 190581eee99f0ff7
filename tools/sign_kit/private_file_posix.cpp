#include "tools/sign_kit/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "base/scoped_handle_posix.h"
#include "base/small_file.h"

namespace installer {

void create_private_file(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
  // The umask can only take bits away; fchmod makes sure of 0600 whatever it is.
  bool ok = ::fchmod(fd, 0600) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) done += static_cast<std::size_t>(written);
  }
  ok = ok && ::fsync(fd) == 0;
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path.c_str());
    throw std::runtime_error(path.string() + ": " + std::strerror(error));
  }
}

std::string read_private_file(const std::filesystem::path& path, std::size_t cap) {
  // O_NOFOLLOW: the file itself, never where a link leads; O_NONBLOCK: a FIFO never waits.
  const ScopedHandle fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
  if ((info.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(info.st_mode & 0777));
    throw std::runtime_error(path.string() + " may be read by other accounts (mode " + mode + "): chmod 600 it");
  }
  if (info.st_uid != ::geteuid())
    throw std::runtime_error(path.string() + " is owned by another account (uid " + std::to_string(info.st_uid) +
                             "), which may always open it to others");
  const SmallFile file = read_open_small_file(fd.get(), path, cap);
  if (!file.bytes) throw std::runtime_error(file.error.english());
  return *file.bytes;
}

}  // namespace installer
