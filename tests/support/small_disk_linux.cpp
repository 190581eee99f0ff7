// Linux: a small tmpfs of its own in a private mount namespace.
#include "support/small_disk.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace installer::test {

ChildRun run_on_small_disk(const fs::path& mount_point, const std::string& size,
                           const std::function<std::string()>& body) {
  const auto mount_small_disk = [&]() -> std::string {
    const auto refused = [](const char* step) { return std::string(step) + ": " + std::strerror(errno); };
    const std::string options = "size=" + size;
    if (unshare(CLONE_NEWNS) != 0) return refused("unshare(CLONE_NEWNS)");
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return refused("making / private");
    if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, options.c_str()) != 0) return refused("mounting a tmpfs");
    return {};
  };
  return run_in_child(mount_small_disk, body);
}

void fill_up(const fs::path& folder) {
  const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create the filler");
  const std::string block(4096, 'x');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  const int error = errno;
  close(fd);
  if (error != ENOSPC) throw std::runtime_error(std::string("filling up stopped with ") + std::strerror(error));
}

}  // namespace installer::test
