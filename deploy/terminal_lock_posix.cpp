// The POSIX half of deploy/terminal_lock.h.
#include "deploy/terminal_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

TerminalLock::TerminalLock(const fs::path& terminal_dir) : file_(terminal_dir / TERMINAL_LOCK_NAME) {
  struct stat folder {};
  if (::stat(terminal_dir.c_str(), &folder) != 0) return;
  // The holder removes the file before it lets go; a file taken over in between is no
  // longer the lock, so the lock is only held once the name still leads to the file locked.
  for (;;) {
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw FsError(file_, last_system_error());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) throw TerminalBusy(terminal_dir);
      throw FsError(file_, std::error_code(error, std::generic_category()));
    }
    struct stat locked {};
    struct stat named {};
    if (::fstat(fd, &locked) == 0 && ::lstat(file_.c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
        locked.st_dev == named.st_dev) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

TerminalLock::~TerminalLock() {
  if (fd_ < 0) return;
  ::unlink(file_.c_str());
  ::close(fd_);
}

bool terminal_is_busy(const fs::path& terminal_dir) {
  const fs::path file = terminal_dir / TERMINAL_LOCK_NAME;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool busy = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // lets go of a lock it took
  return busy;
}

bool is_process_running(unsigned long process_id) {
  return ::kill(static_cast<pid_t>(process_id), 0) == 0 || errno != ESRCH;
}

}  // namespace installer
