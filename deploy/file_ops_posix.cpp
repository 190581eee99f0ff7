// The POSIX half of deploy/file_ops.h.
#include "deploy/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#if defined(__linux__)
#include <sys/sendfile.h>
#endif

#include "base/atomic_file.h"
#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code error_of(std::errc code) { return std::make_error_code(code); }

bool is_absent_error(int code) { return code == ENOENT || code == ENOTDIR; }

// Closes its descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

// A source opened for reading with its status taken once. O_NONBLOCK keeps a FIFO from
// blocking the open; anything but a regular file is refused.
struct OpenSource {
  Descriptor fd;
  struct stat status {};

  explicit OpenSource(const fs::path& source) : fd(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (fd.get() < 0) throw FsError(source, last_system_error());
    if (::fstat(fd.get(), &status) != 0) throw FsError(source, last_system_error());
    if (S_ISDIR(status.st_mode)) throw FsError(source, error_of(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode)) throw FsError(source, error_of(std::errc::invalid_argument));
  }
};

// Copies through a user-space buffer: the last resort when the kernel cannot copy.
void copy_with_buffer(int from, int to, const fs::path& target) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FsError(target, last_system_error());
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        throw FsError(target, last_system_error());
      }
      done += put;
    }
  }
}

#if defined(__linux__)

// Errors that say "this kernel or file system cannot do it", not "the copy failed".
bool is_unsupported_error(int code) {
  return code == ENOSYS || code == EXDEV || code == EINVAL || code == EOPNOTSUPP || code == EPERM ||
         code == ENOTSUP || code == EBADF;
}

// The most one copy_file_range or sendfile call is asked to move.
constexpr std::size_t KERNEL_COPY_CHUNK_BYTES = std::size_t{1} << 30;

// Copies with `copy_step` (copy_file_range or sendfile) until end of file. Gives false,
// having copied nothing, when the kernel cannot copy between these files, or when it
// finds nothing to copy in a file that claims a size (some pseudo file systems).
template <typename CopyStep>
bool copy_in_kernel(int from, int to, off_t size, const fs::path& target, CopyStep copy_step) {
  bool copied_any = false;
  for (;;) {
    const ssize_t copied = copy_step(from, to, KERNEL_COPY_CHUNK_BYTES);
    if (copied > 0) {
      copied_any = true;
      continue;
    }
    if (copied == 0) return copied_any || size == 0;
    if (errno == EINTR) continue;
    if (!copied_any && is_unsupported_error(errno)) return false;
    throw FsError(target, last_system_error());
  }
}

void copy_content(int from, int to, off_t size, const fs::path& target) {
  const auto by_copy_range = [](int in, int out, std::size_t length) {
    return ::copy_file_range(in, nullptr, out, nullptr, length, 0);
  };
  const auto by_sendfile = [](int in, int out, std::size_t length) { return ::sendfile(out, in, nullptr, length); };
  if (copy_in_kernel(from, to, size, target, by_copy_range)) return;
  if (copy_in_kernel(from, to, size, target, by_sendfile)) return;
  copy_with_buffer(from, to, target);
}

#else

void copy_content(int from, int to, off_t, const fs::path& target) { copy_with_buffer(from, to, target); }

#endif

}  // namespace

void delete_file(const fs::path& path) {
  before_terminal_change();
  // unlink() removes a link itself and refuses a folder (EISDIR on Linux).
  if (::unlink(path.c_str()) != 0) throw FsError(path, last_system_error());
}

void delete_file_if_present(const fs::path& path) {
  before_terminal_change();
  if (::unlink(path.c_str()) == 0 || is_absent_error(errno)) return;
  throw FsError(path, last_system_error());
}

fs::path stage_copy(const fs::path& source, const fs::path& target) {
  OpenSource from(source);
  OpenTemporaryFile temporary(target);
  copy_content(from.fd.get(), temporary.fd(), from.status.st_size, target);
  if (::fchmod(temporary.fd(), from.status.st_mode & 07777) != 0) throw FsError(target, last_system_error());
  const struct timespec times[2] = {from.status.st_atim, from.status.st_mtim};
  if (::futimens(temporary.fd(), times) != 0) throw FsError(target, last_system_error());
  return temporary.keep();
}

std::optional<fs::path> set_aside(const fs::path& target, const fs::path& reserved) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) {
    if (is_absent_error(errno)) return std::nullopt;
    throw FsError(target, last_system_error());
  }
  if (S_ISDIR(status.st_mode)) throw FsError(target, error_of(std::errc::is_a_directory));
  before_terminal_change();
  if (::rename(target.c_str(), reserved.c_str()) != 0) throw FsError(target, last_system_error());
  return reserved;
}

void move_into_place(const fs::path& from, const fs::path& target) {
  before_terminal_change();
  if (::rename(from.c_str(), target.c_str()) != 0) throw FsError(target, last_system_error());
}

void discard_file(const fs::path& path) noexcept {
  before_terminal_change();
  ::unlink(path.c_str());
}

namespace {

void sync_one(const fs::path& path, int flags) {
  const Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) throw FsError(path, last_system_error());
}

}  // namespace

void sync_to_disk(const std::vector<fs::path>& files) {
  std::vector<fs::path> folders;
  for (const fs::path& file : files) {
    sync_one(file, O_RDONLY | O_NOFOLLOW);
    if (std::find(folders.begin(), folders.end(), file.parent_path()) == folders.end())
      folders.push_back(file.parent_path());
  }
  // The new names in their folders; without this a power cut may keep the data but lose the name.
  for (const fs::path& folder : folders) sync_one(folder, O_RDONLY | O_DIRECTORY);
}

std::optional<std::uintmax_t> entry_size(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return static_cast<std::uintmax_t>(status.st_size);
}

}  // namespace installer
