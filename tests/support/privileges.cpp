#include "support/privileges.h"

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#endif

namespace installer::test {

#if defined(__linux__)

namespace {

bool drop_override_capabilities() {
  __user_cap_header_struct header{};
  // Version 3 holds 64 capability bits as two 32-bit words, hence the array of two.
  header.version = _LINUX_CAPABILITY_VERSION_3;
  header.pid = 0;
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // CAP_DAC_OVERRIDE is 1, so it is mask 2 in word 0. Clearing the permitted bit as well keeps
    // the child from raising the effective one again.
    const unsigned bit = 1u << (cap % 32);
    data[cap / 32].effective &= ~bit;
    data[cap / 32].permitted &= ~bit;
    data[cap / 32].inheritable &= ~bit;
  }
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool can_run_without_overrides() { return true; }

std::optional<std::string> run_without_overrides(const std::function<std::string()>& work) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(channel[0]);
    if (!drop_override_capabilities()) _exit(3);
    const std::string result = work();
    std::size_t written = 0;
    while (written < result.size()) {
      const ssize_t n = write(channel[1], result.data() + written, result.size() - written);
      if (n <= 0) _exit(4);
      written += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string output;
  char buffer[4096];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
  close(channel[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

#else

bool can_run_without_overrides() { return false; }

std::optional<std::string> run_without_overrides(const std::function<std::string()>&) { return std::nullopt; }

#endif

}  // namespace installer::test
