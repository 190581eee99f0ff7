// The POSIX half of base/atomic_file.h.
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/atomic_file_platform.h"
#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

// Read each time, not cached: tests fork.
unsigned long current_process_id() { return static_cast<unsigned long>(getpid()); }

bool is_name_taken_error(std::error_code error) { return error.value() == EEXIST; }

namespace {

// write() may take fewer bytes than asked: of 10 bytes a call may take 4, and the next then starts
// at the fifth with 6 left. An interrupted call took nothing and is repeated.
void write_all(int fd, std::string_view content, const fs::path& target) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno != EINTR) throw FsError(target, last_system_error());
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void replace_file_contents(const fs::path& target, std::string_view content) {
  // Stays in force for a new target and for a link: lstat does not follow the link, and the rename
  // later replaces the link itself.
  mode_t mode = 0644;
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) throw FsError(target, std::make_error_code(std::errc::is_a_directory));
    // A file without any write bit is read-only for everyone, root included.
    if (S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0)
      throw FsError(target, std::make_error_code(std::errc::permission_denied));
    if (S_ISREG(existing.st_mode)) mode = existing.st_mode & 07777;
  }
  OpenTemporaryFile temporary(target);
  write_all(temporary.fd(), content, target);
  // The file was created with 0600, so its final mode is set here, untouched by the umask. The
  // content must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fchmod(temporary.fd(), mode) != 0 || ::fsync(temporary.fd()) != 0) throw FsError(target, last_system_error());
  temporary.commit();
}

OpenTemporaryFile::OpenTemporaryFile(const fs::path& target) : target_(target) {
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd_ < 0 ? last_system_error() : std::error_code();
  });
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (made.error) throw FsError(target, made.error);
  path_ = made.path;
}

OpenTemporaryFile::~OpenTemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!handed_over_) ::unlink(path_.c_str());
}

fs::path OpenTemporaryFile::keep() {
  const int fd = fd_;
  // Cleared before closing, so the destructor cannot close the same number again when this close
  // fails and throws.
  fd_ = -1;
  if (::close(fd) != 0) throw FsError(target_, last_system_error());
  // Set only after a successful close: on failure it stays false and the destructor deletes the
  // file.
  handed_over_ = true;
  return path_;
}

void OpenTemporaryFile::commit() {
  keep();
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    // Taken before unlink, which may overwrite errno. The unlink is needed here because keep() has
    // already told the destructor to leave the file alone.
    const std::error_code error = last_system_error();
    ::unlink(path_.c_str());
    throw FsError(target_, error);
  }
}

}  // namespace installer
