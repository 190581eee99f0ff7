#include "deploy/file_ops.h"

#include <string>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#if defined(__linux__)
#include <sys/sendfile.h>
#endif
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code error_of(std::errc code) { return std::make_error_code(code); }


}  // namespace

#ifdef _WIN32

namespace {

bool is_absent_error(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// Gives `file` the access and write times. FILE_WRITE_ATTRIBUTES is granted on read-only
// files too; the link itself is opened, never what it points to.
void set_file_times(const fs::path& file, const FILETIME& access, const FILETIME& write) {
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw FsError(file, last_system_error());
  const BOOL set = SetFileTime(handle, nullptr, &access, &write);
  const std::error_code error = set ? std::error_code() : last_system_error();
  CloseHandle(handle);
  throw_if_failed(file, error);
}

// The attributes a copy carries over from its source.
DWORD copied_attributes(DWORD source_attributes) {
  const DWORD kept = source_attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                          FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

// Copies the content of `source` to a fresh temporary file beside `target` and gives back its name.
fs::path copy_to_temporary(const fs::path& source, const fs::path& target) {
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    if (CopyFileW(source.c_str(), name.c_str(), TRUE)) return std::error_code();
    const std::error_code error = last_system_error();
    if (error.value() != ERROR_FILE_EXISTS) discard_file(name);  // a copy that broke off midway
    return error;
  });
  if (!made.error) return made.path;
  const bool source_gone = GetFileAttributesW(source.c_str()) == INVALID_FILE_ATTRIBUTES;
  throw FsError(source_gone ? source : target, made.error);
}

}  // namespace

void delete_file(const fs::path& path) {
  if (DeleteFileW(path.c_str())) return;
  std::error_code error = last_system_error();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool is_folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (is_folder && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    // A link to a folder: removing it leaves the folder it points to alone.
    if (RemoveDirectoryW(path.c_str())) return;
    throw FsError(path, last_system_error());
  }
  if (is_folder) throw FsError(path, error_of(std::errc::is_a_directory));
  // DeleteFileW refuses a read-only file. The files removed here are the tool's own earlier
  // copies, which keep the kit's read-only attribute; without this one install of such a
  // kit file would lock every later install and uninstall of that terminal.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
    if (DeleteFileW(path.c_str())) return;
    error = last_system_error();
    SetFileAttributesW(path.c_str(), attributes);
  }
  throw FsError(path, error);
}

void delete_file_if_present(const fs::path& path) {
  if (DeleteFileW(path.c_str()) || is_absent_error(GetLastError())) return;
  delete_file(path);  // tells a folder or a link to one from other failures
}

fs::path stage_copy(const fs::path& source, const fs::path& target) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &info)) throw FsError(source, last_system_error());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FsError(source, error_of(std::errc::is_a_directory));

  const fs::path temporary = copy_to_temporary(source, target);
  try {
    set_file_times(temporary, info.ftLastAccessTime, info.ftLastWriteTime);
    if (!SetFileAttributesW(temporary.c_str(), copied_attributes(info.dwFileAttributes)))
      throw FsError(target, last_system_error());
  } catch (...) {
    discard_file(temporary);
    throw;
  }
  return temporary;
}

std::optional<fs::path> set_aside(const fs::path& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const std::error_code error = last_system_error();
    if (is_absent_error(static_cast<DWORD>(error.value()))) return std::nullopt;
    throw FsError(target, error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    throw FsError(target, error_of(std::errc::is_a_directory));
  // Renaming is allowed for a read-only file; replacing or deleting it is not.
  const fs::path aside = create_placeholder(target);
  if (!MoveFileExW(target.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    const std::error_code error = last_system_error();
    DeleteFileW(aside.c_str());
    throw FsError(target, error);
  }
  return aside;
}

void move_into_place(const fs::path& from, const fs::path& target) {
  if (!MoveFileExW(from.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) throw FsError(target, last_system_error());
}

void discard_file(const fs::path& path) noexcept {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(path.c_str());
}

#else  // POSIX

namespace {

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

constexpr std::size_t kKernelChunk = std::size_t{1} << 30;

// Copies with `copy_step` (copy_file_range or sendfile) until end of file. Gives false,
// having copied nothing, when the kernel cannot copy between these files, or when it
// finds nothing to copy in a file that claims a size (some pseudo file systems).
template <typename CopyStep>
bool copy_in_kernel(int from, int to, off_t size, const fs::path& target, CopyStep copy_step) {
  bool copied_any = false;
  for (;;) {
    const ssize_t copied = copy_step(from, to, kKernelChunk);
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
  // unlink() removes a link itself and refuses a folder (EISDIR on Linux).
  if (::unlink(path.c_str()) != 0) throw FsError(path, last_system_error());
}

void delete_file_if_present(const fs::path& path) {
  if (::unlink(path.c_str()) == 0 || is_absent_error(errno)) return;
  throw FsError(path, last_system_error());
}

fs::path stage_copy(const fs::path& source, const fs::path& target) {
  OpenSource from(source);
  TemporarySibling temporary(target);
  copy_content(from.fd.get(), temporary.fd(), from.status.st_size, target);
  if (::fchmod(temporary.fd(), from.status.st_mode & 07777) != 0) throw FsError(target, last_system_error());
  const struct timespec times[2] = {from.status.st_atim, from.status.st_mtim};
  if (::futimens(temporary.fd(), times) != 0) throw FsError(target, last_system_error());
  return temporary.keep();
}

std::optional<fs::path> set_aside(const fs::path& target) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) {
    if (is_absent_error(errno)) return std::nullopt;
    throw FsError(target, last_system_error());
  }
  if (S_ISDIR(status.st_mode)) throw FsError(target, error_of(std::errc::is_a_directory));
  // rename() would replace whatever had the new name; a placeholder made exclusively
  // reserves it.
  const fs::path aside = create_placeholder(target);
  if (::rename(target.c_str(), aside.c_str()) != 0) {
    const std::error_code error = last_system_error();
    ::unlink(aside.c_str());
    throw FsError(target, error);
  }
  return aside;
}

void move_into_place(const fs::path& from, const fs::path& target) {
  if (::rename(from.c_str(), target.c_str()) != 0) throw FsError(target, last_system_error());
}

void discard_file(const fs::path& path) noexcept { ::unlink(path.c_str()); }

#endif

void copy_file_preserving(const fs::path& source, const fs::path& target) {
  const fs::path staged = stage_copy(source, target);
  try {
    move_into_place(staged, target);
  } catch (...) {
    discard_file(staged);
    throw;
  }
}

}  // namespace installer
