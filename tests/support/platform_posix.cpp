// POSIX: what tests tell apart by platform (support/failures.h, support/files.h).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "support/environment.h"
#include "support/failures.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace installer::test {

bool on_windows() { return false; }

void set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
  if (value) ::setenv(name.c_str(), value->c_str(), 1);
  else ::unsetenv(name.c_str());
}

void set_read_only(const fs::path& path, bool read_only) {
  const auto write_bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(path, read_only ? write_bits : fs::perms::owner_write,
                  read_only ? fs::perm_options::remove : fs::perm_options::add);
}

void clear_read_only_attribute(const fs::path&) {}

bool make_fifo(const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

bool give_to_nobody(const fs::path& path) { return ::lchown(path.c_str(), 65534, 65534) == 0; }

std::string unsettable_stamps(const fs::path& file) {
  struct stat status {};
  ::lstat(file.c_str(), &status);
  return " " + std::to_string(status.st_ino) + " " + std::to_string(status.st_ctim.tv_sec) + "." +
         std::to_string(status.st_ctim.tv_nsec);
}

}  // namespace installer::test
