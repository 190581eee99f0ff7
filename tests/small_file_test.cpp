// Reading small files that someone else may have put in place: bounded, never blocking.

#include "base/small_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files.h"
#include "support/temp_dir.h"

namespace installer {
namespace {

using test::TempDirTest;

using SmallFileTest = TempDirTest;

// The cap is inclusive: ten bytes pass a cap of 10 and fail one of 9. The refusal leaves absent
// false, so a caller can tell a file that is too large from one that is not there.
TEST_F(SmallFileTest, ReadsAFileUpToItsCapAndRefusesALargerOne) {
  test::write_bytes(dir / "ten.txt", "0123456789");
  EXPECT_EQ(read_small_file(dir / "ten.txt", 10).bytes, "0123456789");
  const SmallFile larger = read_small_file(dir / "ten.txt", 9);
  EXPECT_FALSE(larger.bytes);
  EXPECT_FALSE(larger.absent);
  EXPECT_EQ(larger.error.code(), "file_too_large");
  EXPECT_NE(larger.error.english().find("ten.txt"), std::string::npos);
}

// A folder exists, so it must not count as absent even though it yields no bytes.
TEST_F(SmallFileTest, NothingThereIsAbsentAndAFolderIsAFailure) {
  const SmallFile missing = read_small_file(dir / "missing.txt", 100);
  EXPECT_TRUE(missing.absent);
  const SmallFile folder = read_small_file(dir.path(), 100);
  EXPECT_FALSE(folder.bytes);
  EXPECT_FALSE(folder.absent);
}

}  // namespace
}  // namespace installer
