#include "deploy/kit_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "base/fs_error.h"

namespace installer {

void read_kit_file(const std::filesystem::path& path, const std::function<void(std::string_view)>& chunk) {
  const auto failure = [&](int error) { return FsError(path, std::error_code(error, std::generic_category())); };
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw failure(errno);
  const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* owned) {
    ::close(*owned);
    delete owned;
  });
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw failure(errno);
  if (!S_ISREG(status.st_mode)) throw failure(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  const std::unique_ptr<char[]> buffer(new char[1 << 20]);
  for (;;) {
    const ssize_t got = ::read(fd, buffer.get(), 1 << 20);
    if (got > 0) chunk(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
    else if (got == 0) return;
    else if (errno != EINTR) throw failure(errno);
  }
}

}  // namespace installer
