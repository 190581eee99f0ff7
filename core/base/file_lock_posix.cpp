// The POSIX half of base/file_lock.h.
#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "base/fs_error.h"
#include "base/scoped_handle_posix.h"

namespace fs = std::filesystem;

namespace installer {

FileLock::FileLock(const fs::path& lock_file, std::chrono::milliseconds patience) {
  ScopedHandle fd(::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd) throw FsError(lock_file, last_system_error());
  const auto give_up = std::chrono::steady_clock::now() + patience;
  // Asked again and again rather than blocking, so a holder that hangs costs a bounded wait.
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= give_up) {
      throw FsError(lock_file, std::make_error_code(error == EWOULDBLOCK ? std::errc::device_or_resource_busy
                                                                          : static_cast<std::errc>(error)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  handle_ = fd.release();
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing lets go of the lock
}

}  // namespace installer
