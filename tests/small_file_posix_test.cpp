// POSIX: files that would hang or flood a plain read (a FIFO, an endless device behind a link).

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/small_file.h"
#include "support/temp_dir.h"

namespace installer {
namespace {

using SmallFilePosixTest = test::TempDirTest;

TEST_F(SmallFilePosixTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const SmallFile read = read_small_file(dir / "pipe", 1024);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.error.code(), "not_a_regular_file");
}

TEST_F(SmallFilePosixTest, ALinkToAnEndlessDeviceIsRefused) {
  std::filesystem::create_symlink("/dev/zero", dir / "endless");
  const SmallFile read = read_small_file(dir / "endless", 1024);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.error.code(), "not_a_regular_file");
}

}  // namespace
}  // namespace installer
