// The POSIX half of base/account_name.h.
#include "base/account_name.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace installer {

std::string owner_account_name(std::intptr_t handle) {
  struct stat status {};
  if (::fstat(static_cast<int>(handle), &status) != 0) return {};
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  for (int tries = 0; tries < 8; ++tries) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    const int error = ::getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error == 0 && found != nullptr && found->pw_name != nullptr && *found->pw_name != '\0') return found->pw_name;
    break;
  }
  return std::to_string(status.st_uid);
}

}  // namespace installer
