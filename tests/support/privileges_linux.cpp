// Linux: running without the capabilities that let root ignore file modes.
#include "support/privileges.h"

#include <utility>

#include "support/child_process.h"

#include <sys/resource.h>

#include <csignal>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace installer::test {

namespace {

bool drop_override_capabilities() {
  __user_cap_header_struct header{};
  header.version = _LINUX_CAPABILITY_VERSION_3;
  header.pid = 0;
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    const unsigned bit = 1u << (cap % 32);
    data[cap / 32].effective &= ~bit;
    data[cap / 32].permitted &= ~bit;
    data[cap / 32].inheritable &= ~bit;
  }
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool can_run_without_overrides() { return true; }

bool limit_file_size(long bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

std::optional<std::string> run_without_overrides(const std::function<std::string()>& work) {
  const auto drop = []() -> std::string { return drop_override_capabilities() ? "" : "capset refused"; };
  ChildRun run = run_in_child(drop, work);
  if (run.outcome != ChildRun::ran) return std::nullopt;
  return std::move(run.text);
}

}  // namespace installer::test
