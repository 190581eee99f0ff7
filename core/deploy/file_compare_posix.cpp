// The POSIX half of deploy/file_compare.h.
#include "deploy/file_compare.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/scoped_handle_posix.h"
#include "deploy/compare_buffers.h"

namespace installer {

namespace {

// `name` opened for reading relative to `folder` (AT_FDCWD: a path), never blocking on a FIFO.
int open_for_reading(int folder, const std::filesystem::path& name, int flags) {
  flags |= O_RDONLY | O_CLOEXEC | O_NONBLOCK;  // O_NONBLOCK: a FIFO never blocks the open
#ifdef O_NOATIME
  // Reading would move the last-access time, which the install set; only the file's owner
  // (or root) may ask the system not to.
  const int fd = ::openat(folder, name.c_str(), flags | O_NOATIME);
  if (fd >= 0 || errno != EPERM) return fd;
#endif
  return ::openat(folder, name.c_str(), flags);
}

// Reads up to `size` bytes, fewer only at the end of the file; -1 on a failure.
ssize_t read_full(int fd, char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, buffer + done, size - done);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// How often the bytes compared are told.
constexpr std::uint64_t REPORT_EVERY = std::uint64_t{1} << 20;

bool same_bytes(int a, int b, const CompareProgress& compared) {
  constexpr std::size_t CHUNK = COMPARE_CHUNK;
  const auto [left, right] = compare_buffers();
  std::uint64_t done = 0;
  for (;;) {
    const ssize_t got_left = read_full(a, left, CHUNK);
    const ssize_t got_right = read_full(b, right, CHUNK);
    if (got_left < 0 || got_right != got_left) return false;
    if (got_left == 0) {
      if (compared) compared(done);
      return true;
    }
    if (std::memcmp(left, right, static_cast<std::size_t>(got_left)) != 0) return false;
    done += static_cast<std::uint64_t>(got_left);
    if (compared && done % REPORT_EVERY < static_cast<std::uint64_t>(got_left)) compared(done);
  }
}

#if defined(__APPLE__)
const struct timespec& modified(const struct stat& status) { return status.st_mtimespec; }
#else
const struct timespec& modified(const struct stat& status) { return status.st_mtim; }
#endif

}  // namespace

bool is_same_copy(const std::filesystem::path& source, const TerminalFolder& folder, const std::filesystem::path& name,
                  const CompareProgress& compared) {
  const int at = static_cast<int>(folder.native_handle());
  struct stat named {};
  if (::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return false;
  const ScopedHandle from(open_for_reading(AT_FDCWD, source, 0));
  const ScopedHandle to(open_for_reading(at, name, O_NOFOLLOW));
  if (!from || !to) return false;
  struct stat kit {};
  struct stat held {};
  if (::fstat(from.get(), &kit) != 0 || ::fstat(to.get(), &held) != 0) return false;
  if (!S_ISREG(kit.st_mode) || !S_ISREG(held.st_mode)) return false;
  if (held.st_size != kit.st_size || (held.st_mode & 07777) != (kit.st_mode & 07777)) return false;
  if (modified(held).tv_sec != modified(kit).tv_sec || modified(held).tv_nsec != modified(kit).tv_nsec) return false;
  return same_bytes(from.get(), to.get(), compared);
}

bool is_kit_file_itself(const std::filesystem::path& source, const TerminalFolder& folder,
                        const std::filesystem::path& name) {
  struct stat target {};
  struct stat kit {};
  if (::fstatat(static_cast<int>(folder.native_handle()), name.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(target.st_mode) || ::stat(source.c_str(), &kit) != 0)
    return false;
  return target.st_dev == kit.st_dev && target.st_ino == kit.st_ino;
}

}  // namespace installer
