// The POSIX half of base/small_file.h.
#include "base/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

SmallFile failed(const fs::path& path, int error_number) {
  const std::error_code code(error_number, std::generic_category());
  return {std::nullopt, error_number == ENOENT || error_number == ENOTDIR, file_error_message(path, code)};
}

SmallFile refused(Message why) { return {std::nullopt, false, std::move(why)}; }

SmallFile read_open(int fd, const fs::path& path, std::uintmax_t cap) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return failed(path, errno);
  if (S_ISDIR(status.st_mode)) return failed(path, EISDIR);
  if (!S_ISREG(status.st_mode)) return refused(not_a_regular_file(path));
  if (static_cast<std::uintmax_t>(status.st_size) > cap) return refused(larger_than(path, cap));
  // The descriptor blocks again for the reads: a regular file never waits for a writer.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
      // A file that grows while it is read (or claims a size it does not have) ends here.
      if (bytes.size() > cap) return refused(larger_than(path, cap));
    } else if (count == 0) {
      return {std::move(bytes), false, {}};
    } else if (errno != EINTR) {
      return failed(path, errno);
    }
  }
}

}  // namespace

SmallFile read_open_small_file(std::intptr_t handle, const fs::path& path, std::uintmax_t cap) {
  return read_open(static_cast<int>(handle), path, cap);
}

SmallFile read_small_file(const fs::path& path, std::uintmax_t cap) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. O_NOCTTY: a
  // terminal device never becomes the process's controlling terminal.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return failed(path, errno);
  SmallFile read = read_open(fd, path, cap);
  if (::close(fd) != 0 && read.bytes) return failed(path, errno);
  return read;
}

}  // namespace installer
