// POSIX: what another account (or a link it planted, where an elevated run keeps a user's
// HOME) puts at the log's name is left as it is: nothing written through it, no wait on a FIFO.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/log_file.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::write_bytes;

using LogFilePosixTest = test::TempDirTest;

TEST_F(LogFilePosixTest, OnlyItsOwnRegularFileIsWritten) {
  const fs::path outside = dir / "outside";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a link to another file", [&](const fs::path& log) { fs::create_symlink(outside, log); }},
      {"a second name of another file", [&](const fs::path& log) { fs::create_hard_link(outside, log); }},
      {"a FIFO", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes(outside, "not a log\n");
    const fs::path log = dir / "app.log";
    c.plant(log);
    append_log_line(log, "lost");  // returns at once
    EXPECT_EQ(read_bytes(outside), "not a log\n");
    fs::remove(log);
  }
}

}  // namespace
}  // namespace installer
