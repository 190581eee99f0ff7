// Windows (and any system but Linux): the test helpers that need Linux refuse, and the
// tests that use them skip.
#include <stdexcept>
#include <utility>

#include "support/child_process.h"
#include "support/open_watch.h"
#include "support/privileges.h"
#include "support/small_disk.h"

namespace fs = std::filesystem;

namespace installer::test {

ChildRun run_in_child(const std::function<std::string()>&, const std::function<std::string()>&) {
  return {ChildRun::refused, "child processes that change their own rights or mounts need Linux"};
}

bool can_run_without_overrides() { return false; }

bool limit_file_size(long) { return false; }

std::optional<std::string> run_without_overrides(const std::function<std::string()>&) { return std::nullopt; }

ChildRun run_on_small_disk(const fs::path&, const std::string&, const std::function<std::string()>&) {
  return {ChildRun::refused, "a small disk of its own (a tmpfs in a private mount namespace) needs Linux"};
}

void fill_up(const fs::path&) { throw std::runtime_error("filling a disk needs Linux"); }

OpenWatch::OpenWatch(const fs::path&, std::function<void(int)> on_open)
    : on_open_(std::move(on_open)), refusal_("fanotify permission events need Linux") {}

OpenWatch::~OpenWatch() = default;

void OpenWatch::listen() {}

}  // namespace installer::test
