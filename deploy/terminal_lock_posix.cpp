// The POSIX half of deploy/terminal_lock.h: flock on the lock file, opened relative to the
// terminal folder's descriptor and never through a link.
#include "deploy/terminal_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText LOCK_FILE_REFUSED{
    "lock_file_refused", VORMALIN_TEXT("Message", "The lock file was not made by this program for this account: '%1'")};

int fd_of(std::intptr_t handle) { return static_cast<int>(handle); }

// The lock file open and locked, or why not.
enum class Taken { yes, busy, replaced };

Taken try_lock(int terminal, int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Taken::busy;
    throw std::system_error(errno, std::generic_category());
  }
  // The holder removes the file before it lets go; a file taken over in between is no
  // longer the lock, so the lock is only held once the name still leads to the file locked.
  struct stat locked {};
  struct stat named {};
  if (::fstat(fd, &locked) == 0 && ::fstatat(terminal, TERMINAL_LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      locked.st_ino == named.st_ino && locked.st_dev == named.st_dev)
    return Taken::yes;
  return Taken::replaced;
}

std::string read_content(int fd) {
  std::string content(LOCK_FILE_CAP, '\0');
  const ssize_t got = ::pread(fd, content.data(), content.size(), 0);
  content.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return content;
}

}  // namespace

TerminalLock::TerminalLock(const TerminalFolder& terminal) : terminal_(terminal) {
  const int folder = fd_of(terminal.native_handle());
  const fs::path file = terminal.path() / TERMINAL_LOCK_NAME;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LOCK_PATIENCE_MS);
  for (;;) {
    const int fd = ::openat(folder, TERMINAL_LOCK_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == ELOOP) throw MessageError(Message(LOCK_FILE_REFUSED, {Message::path(file)}));
      throw FsError(file, last_system_error());
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      const std::error_code error = last_system_error();
      ::close(fd);
      throw FsError(file, error);
    }
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        static_cast<std::uintmax_t>(status.st_size) > LOCK_FILE_CAP) {
      ::close(fd);
      throw MessageError(Message(LOCK_FILE_REFUSED, {Message::path(file)}));
    }
    Taken taken = Taken::busy;
    try {
      taken = try_lock(folder, fd);
    } catch (const std::system_error& failure) {
      ::close(fd);
      throw FsError(file, failure.code());
    }
    if (taken == Taken::yes) {
      handle_ = fd;
      break;
    }
    ::close(fd);
    if (taken == Taken::busy) {
      // A status look holds it for an instant; a command for as long as it works.
      if (std::chrono::steady_clock::now() >= deadline) throw TerminalBusy(terminal.path());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  killed_run_token_ = token_in_lock_file(read_content(fd_of(handle_)));
}

void TerminalLock::take_over(std::string_view token) {
  const std::string content = lock_file_content(token);
  if (::ftruncate(fd_of(handle_), 0) != 0 ||
      ::pwrite(fd_of(handle_), content.data(), content.size(), 0) != static_cast<ssize_t>(content.size()))
    throw FsError(terminal_.path() / TERMINAL_LOCK_NAME, last_system_error());
  taken_over_ = true;
}

TerminalLock::~TerminalLock() {
  // A lock file still holding a killed run's token keeps it for the next run.
  const bool holds_other_token = !taken_over_ && !killed_run_token_.empty();
  if (!keep_file_ && !holds_other_token) ::unlinkat(fd_of(terminal_.native_handle()), TERMINAL_LOCK_NAME, 0);
  ::close(fd_of(handle_));
}

bool terminal_is_busy(const fs::path& terminal_dir) {
  const fs::path file = terminal_dir / TERMINAL_LOCK_NAME;
  // A running copy always has the file; where there is none (nearly every terminal) a look
  // by name answers, far cheaper than a failed open.
  struct stat seen {};
  if (::lstat(file.c_str(), &seen) != 0) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool busy = false;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    // A shared lock: a command holds it exclusively, so this fails while one works.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) ::flock(fd, LOCK_UN);
    else busy = errno == EWOULDBLOCK;
  }
  ::close(fd);
  return busy;
}

}  // namespace installer
