#pragma once
// A disk that fills up for real: a small tmpfs mounted in a private mount namespace of a
// child process (tests run as root in CI, which may mount; elsewhere the run is refused).

#include <filesystem>
#include <functional>
#include <string>

#include "support/child_process.h"

namespace installer::test {

// Runs `body` in a child that sees a tmpfs of `size` (e.g. "64k") on `mount_point`; the
// mount goes with the child.
ChildRun run_on_small_disk(const std::filesystem::path& mount_point, const std::string& size,
                           const std::function<std::string()>& body);

// Fills the rest of the file system that holds `folder` with one file named "filler".
// Throws when the disk does not fill up with "no space left".
void fill_up(const std::filesystem::path& folder);

}  // namespace installer::test

// Runs `body` on a small disk as `run`; skips the test where the machine refuses the mount.
#define RUN_ON_SMALL_DISK(run, mount_point, size, body)                                             \
  const ::installer::test::ChildRun run = ::installer::test::run_on_small_disk(mount_point, size, body); \
  if (run.outcome == ::installer::test::ChildRun::refused)                                          \
    GTEST_SKIP() << "needs a private mount namespace to mount a small tmpfs (root with "           \
                    "CAP_SYS_ADMIN on Linux); refused here: "                                       \
                 << run.text;                                                                       \
  ASSERT_EQ(run.outcome, ::installer::test::ChildRun::ran) << run.text
