/*
 * Writes the new content to a temporary file beside the target, flushes it to disk, then renames
 * it onto the target, so a reader opening the target finds either the old content or the new. The
 * Windows and POSIX halves follow the same order: refuse a directory or read-only target, create,
 * write, flush, close, rename. The first error is kept in `failure` and makes the later steps
 * skip, and the temporary file is deleted before FsError is thrown.
 */
#include "config/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>

#include "config/fs_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

// A name beside the target that no other writer uses: the target's name, the process and
// a counter.
fs::path temporary_sibling(const fs::path& target) {
  // Atomic, so two threads saving at once get different numbers. In process 4120 the first call
  // for "a.json" gives "a.json.4120.0.tmp", the next "a.json.4120.1.tmp".
  static std::atomic<unsigned> counter{0};
#ifdef _WIN32
  const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
  const auto process = static_cast<unsigned long>(getpid());
#endif
  fs::path name = target.filename();
  name += "." + std::to_string(process) + "." + std::to_string(counter++) + ".tmp";
  // The same folder keeps the rename on one volume, where it needs no copying.
  return target.parent_path() / name;
}

#ifdef _WIN32

// Call it straight after the failing call: a later API call, such as DeleteFileW in the cleanup,
// may overwrite the last error.
std::error_code win32_error() { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); }

void replace_file_contents_impl(const fs::path& target, std::string_view content) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
      throw FsError(target, std::error_code(ERROR_ACCESS_DENIED, std::system_category()));
    if (attributes & FILE_ATTRIBUTE_READONLY)
      throw FsError(target, std::error_code(ERROR_ACCESS_DENIED, std::system_category()));
  }
  const fs::path temporary = temporary_sibling(target);
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (file == INVALID_HANDLE_VALUE) throw FsError(target, win32_error());
  std::error_code failure;
  std::size_t written = 0;
  while (!failure && written < content.size()) {
    DWORD chunk = 0;
    // WriteFile counts in 32 bits, so each request is capped at 1 GiB: 2.5 GiB goes out in three.
    const auto request = static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1u << 30));
    if (!WriteFile(file, content.data() + written, request, &chunk, nullptr)) failure = win32_error();
    written += chunk;
  }
  if (!failure && !FlushFileBuffers(file)) failure = win32_error();
  // The handle shares nothing, so it must be closed before the move can rename the file.
  if (!CloseHandle(file) && !failure) failure = win32_error();
  if (!failure && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = win32_error();
  if (failure) {
    DeleteFileW(temporary.c_str());
    throw FsError(target, failure);
  }
}

#else

std::error_code posix_error() { return std::error_code(errno, std::generic_category()); }

void write_all(int fd, std::string_view content, std::error_code& failure) {
  while (!failure && !content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      // A signal that interrupts the write is no failure: the loop tries again with the same
      // remaining bytes.
      if (errno != EINTR) failure = posix_error();
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

void replace_file_contents_impl(const fs::path& target, std::string_view content) {
  mode_t mode = 0644;
  struct stat existing {};
  // lstat looks at a link itself, not at what it leads to; the rename then replaces the link, and
  // the mode stays 0644.
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) throw FsError(target, std::make_error_code(std::errc::is_a_directory));
    // A file without any write bit is read-only for everyone, root included.
    if (S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0)
      throw FsError(target, std::make_error_code(std::errc::permission_denied));
    if (S_ISREG(existing.st_mode)) mode = existing.st_mode & 07777;
  }
  const fs::path temporary = temporary_sibling(target);
  // Only the owner can open the file until its content is complete and fchmod gives it the final
  // mode.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (fd < 0) throw FsError(target, posix_error());
  std::error_code failure;
  write_all(fd, content, failure);
  // Unlike the mode given to open, fchmod is not cut down by the umask.
  if (!failure && ::fchmod(fd, mode) != 0) failure = posix_error();
  if (!failure && ::fsync(fd) != 0) failure = posix_error();
  if (::close(fd) != 0 && !failure) failure = posix_error();
  if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = posix_error();
  if (failure) {
    ::unlink(temporary.c_str());
    throw FsError(target, failure);
  }
}

#endif

}  // namespace

void replace_file_contents(const fs::path& target, std::string_view content) {
  replace_file_contents_impl(target, content);
}

}  // namespace installer
