#include "deploy/kit_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include "base/fs_error.h"
#include "base/small_file.h"

namespace installer {

namespace {

constexpr std::size_t CHUNK = std::size_t{1} << 20;

std::int64_t nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

#if defined(__APPLE__)
std::int64_t modified_of(const struct stat& status) { return nanoseconds(status.st_mtimespec); }
std::int64_t changed_of(const struct stat& status) { return nanoseconds(status.st_ctimespec); }
#else
std::int64_t modified_of(const struct stat& status) { return nanoseconds(status.st_mtim); }
std::int64_t changed_of(const struct stat& status) { return nanoseconds(status.st_ctim); }
#endif

}  // namespace

OpenKitFile::OpenKitFile(const std::filesystem::path& path) : path_(path) {
  const auto failure = [&](int error) { return FsError(path, std::error_code(error, std::generic_category())); };
  // O_NOFOLLOW: a link at a kit file's name is refused, so an elevated run never copies
  // another file (/etc/shadow) that a link there leads to.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ELOOP) throw FsError(path, std::error_code(errno, std::generic_category()), not_a_regular_file(path));
  if (fd < 0) throw failure(errno);
  handle_ = fd;
  struct stat status {};
  const int error = ::fstat(fd, &status) != 0 ? errno : !S_ISREG(status.st_mode) ? (S_ISDIR(status.st_mode) ? EISDIR : EINVAL) : 0;
  if (error != 0) {
    ::close(fd);
    if (error == EINVAL) throw FsError(path, std::error_code(error, std::generic_category()), not_a_regular_file(path));
    throw failure(error);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  size_ = static_cast<std::uint64_t>(status.st_size);
  modified_ = modified_of(status);
  changed_ = changed_of(status);
}

OpenKitFile::~OpenKitFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

void OpenKitFile::read(const std::function<void(std::string_view)>& chunk) const {
  const std::unique_ptr<char[]> buffer(new char[CHUNK]);
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(static_cast<int>(handle_), buffer.get(), CHUNK, offset);
    if (got > 0) {
      chunk(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
      offset += got;
    } else if (got == 0) {
      return;
    } else if (errno != EINTR) {
      throw FsError(path_, std::error_code(errno, std::generic_category()));
    }
  }
}

bool OpenKitFile::unchanged() const {
  struct stat status {};
  if (::fstat(static_cast<int>(handle_), &status) != 0) return false;
  return static_cast<std::uint64_t>(status.st_size) == size_ && modified_of(status) == modified_ &&
         changed_of(status) == changed_;
}

}  // namespace installer
