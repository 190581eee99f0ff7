// The POSIX half of base/durable_write.h.
#include "base/durable_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/fs_error.h"
#include "base/scoped_handle_posix.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno != EINTR) return last_system_error();
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

DurableWrite write_file_durably(std::intptr_t folder_handle, const fs::path& name, const fs::path& temporary,
                                std::string_view content, unsigned mode) {
  const int folder = static_cast<int>(folder_handle);
  ScopedHandle file(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!file) {
    const int code = errno;
    return {last_system_error(), code == EEXIST};
  }
  std::error_code error = write_all(file.get(), content);
  // fchmod, not the mode of openat: the umask must not narrow the bits a replaced file had.
  if (!error && (::fchmod(file.get(), static_cast<mode_t>(mode & 07777)) != 0 || ::fsync(file.get()) != 0))
    error = last_system_error();
  if (::close(file.release()) != 0 && !error) error = last_system_error();
  // renameat replaces a file or a link at `name` without following it, and fails on a folder.
  if (!error && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) error = last_system_error();
  if (error) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return {error};
  }
  // The new name durable: after a power cut the folder holds the new file, not the old one.
  if (::fsync(folder) != 0) return {last_system_error()};
  return {};
}

}  // namespace installer
