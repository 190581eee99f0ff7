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

#include "base/account_name.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

int fd_of(std::intptr_t handle) { return static_cast<int>(handle); }

// Readable by all, so any account can test whether a run holds it; written by its owner.
constexpr mode_t LOCK_FILE_MODE = 0644;

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What the program may write: a regular file with one link (no hard link planted at the
// name, none made to it since) that the account running the program owns.
bool is_own_file(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The lock file open and locked, or why not.
enum class Taken { yes, busy, replaced };

Taken try_lock(int terminal, int fd, const struct stat& opened) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Taken::busy;
    throw std::system_error(errno, std::generic_category());
  }
  // The holder removes the file before it lets go; a file taken over in between is no
  // longer the lock, so the lock is only held once the name still leads to the file locked.
  struct stat named {};
  if (::fstatat(terminal, TERMINAL_LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(opened, named))
    return Taken::yes;
  return Taken::replaced;
}

std::string read_content(int fd) {
  std::string content(LOCK_FILE_CAP, '\0');
  const ssize_t got = ::pread(fd, content.data(), content.size(), 0);
  content.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return content;
}

// The refusal of a lock file no live run holds that is not this account's own.
MessageError foreign(const fs::path& file, int fd, const struct stat& status) {
  if (status.st_uid == 0 && ::geteuid() != 0) return lock_file_of_administrator(file);
  return lock_file_of_other_account(file, owner_account_name(fd));
}

}  // namespace

TerminalLock::TerminalLock(const TerminalFolder& terminal) : terminal_(terminal) {
  const int folder = fd_of(terminal.native_handle());
  const fs::path file = terminal.path() / TERMINAL_LOCK_NAME;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LOCK_PATIENCE_MS);
  // Another try after a pause: a status look holds the file for an instant; a command, of
  // any account, for as long as it works; a holder removing it makes it vanish in between.
  const auto once_more = [&] {
    if (std::chrono::steady_clock::now() >= deadline) throw TerminalBusy(terminal.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  for (;;) {
    // A new file only ever exclusively: nothing already at the name is opened for writing
    // here. One there is opened for reading, which any account may do, to learn whether a
    // run holds it.
    bool created = true;
    int fd = ::openat(folder, TERMINAL_LOCK_NAME, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      LOCK_FILE_MODE);
    if (fd < 0 && errno == EEXIST) {
      created = false;
      // A device, FIFO or socket there is never opened, so opening it has no effect.
      struct stat named {};
      if (::fstatat(folder, TERMINAL_LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) throw FsError(file, last_system_error());
        once_more();  // removed by its holder in between
        continue;
      }
      if (!S_ISREG(named.st_mode)) throw lock_file_refused(file);
      fd = ::openat(folder, TERMINAL_LOCK_NAME, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) {
        once_more();
        continue;
      }
    }
    if (fd < 0) {
      if (errno == ELOOP) throw lock_file_refused(file);
      throw FsError(file, last_system_error());
    }
    Fd opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw FsError(file, last_system_error());
    // Readable by all whatever the umask (no other account can have it yet).
    if (created && ::fchmod(fd, LOCK_FILE_MODE) != 0) throw FsError(file, last_system_error());
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || static_cast<std::uintmax_t>(status.st_size) > LOCK_FILE_CAP)
      throw lock_file_refused(file);
    Taken taken = Taken::busy;
    try {
      taken = try_lock(folder, fd, status);
    } catch (const std::system_error& failure) {
      throw FsError(file, failure.code());
    }
    if (taken != Taken::yes) {
      once_more();
      continue;
    }
    // Held, so no live run has it: another account's is left as it is, with its owner named.
    if (!is_own_file(status)) throw foreign(file, fd, status);
    handle_ = opened.release();
    created_ = created;
    break;
  }
  killed_run_token_ = token_in_lock_file(read_content(fd_of(handle_)));
}

void TerminalLock::take_over(std::string_view token) {
  const int folder = fd_of(terminal_.native_handle());
  const fs::path file = terminal_.path() / TERMINAL_LOCK_NAME;
  struct stat locked {};
  if (::fstat(fd_of(handle_), &locked) != 0) throw FsError(file, last_system_error());
  // A file this run made was opened for writing; one a killed run left, for reading only,
  // is written through a descriptor of its own, opened only while the name still leads to
  // the file locked. Either is written only while it is still this account's with one link.
  struct stat named {};
  if (::fstatat(folder, TERMINAL_LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(named, locked) ||
      !S_ISREG(named.st_mode))
    throw lock_file_refused(file);
  const auto reopen = [&] {
    const int fd = ::openat(folder, TERMINAL_LOCK_NAME, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw FsError(file, last_system_error());
    return fd;
  };
  const Fd reopened(created_ ? -1 : reopen());
  const int writer = created_ ? fd_of(handle_) : reopened.get();
  struct stat status {};
  if (::fstat(writer, &status) != 0) throw FsError(file, last_system_error());
  if (!same_file(status, locked) || !is_own_file(status)) throw lock_file_refused(file);
  const std::string content = lock_file_content(token);
  if (::ftruncate(writer, 0) != 0 ||
      ::pwrite(writer, content.data(), content.size(), 0) != static_cast<ssize_t>(content.size()) ||
      ::fsync(writer) != 0)
    throw FsError(file, last_system_error());
  // A file this run made is only found after a power cut once its name is durable too.
  if (created_ && !name_synced_) {
    terminal_.sync();
    name_synced_ = true;
  }
  taken_over_ = true;
}

void TerminalLock::let_go() noexcept {
  if (handle_ < 0) return;
  const int folder = fd_of(terminal_.native_handle());
  struct stat locked {};
  struct stat named {};
  // Removed while still locked, and only while the name still leads to the file locked.
  if (file_goes() && ::fstat(fd_of(handle_), &locked) == 0 &&
      ::fstatat(folder, TERMINAL_LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(locked, named))
    ::unlinkat(folder, TERMINAL_LOCK_NAME, 0);
  ::close(fd_of(handle_));
  handle_ = -1;
}

bool terminal_is_busy(const fs::path& terminal_dir) {
  const fs::path file = terminal_dir / TERMINAL_LOCK_NAME;
  // A running copy always has the file; where there is none (nearly every terminal) a look
  // by name answers, far cheaper than a failed open.
  struct stat seen {};
  if (::lstat(file.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool busy = false;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    // A shared lock: a command of any account holds it exclusively, so this fails while one works.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) ::flock(fd, LOCK_UN);
    else busy = errno == EWOULDBLOCK;
  }
  ::close(fd);
  return busy;
}

}  // namespace installer
