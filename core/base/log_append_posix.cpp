#include "base/log_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/scoped_handle_posix.h"

namespace installer {

bool append_to_log(const std::filesystem::path& file, std::string_view line) noexcept {
  try {
    // O_NOFOLLOW: a link at the name is not written through; O_NONBLOCK: a FIFO there does
    // not hold the program until a reader comes.
    const ScopedHandle fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.get() < 0) return false;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        status.st_uid != ::geteuid())
      return false;
    const std::string text = std::string(line) + "\n";
    return ::write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
  } catch (...) {
    return false;
  }
}

}  // namespace installer
