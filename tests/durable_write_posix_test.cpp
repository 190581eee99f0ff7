// POSIX: the one durable write, through the config's writer (names by process id) and
// directly (a fixed name, as the journal's).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/durable_write.h"
#include "base/fs_error.h"
#include "base/scoped_handle_posix.h"
#include "base/temporary_name.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

class DurableWriteTest : public test::TempDirTest {
 protected:
  ScopedHandle folder() const { return ScopedHandle(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); }
  mode_t mode_of(const fs::path& file) const {
    struct stat status {};
    EXPECT_EQ(::lstat(file.c_str(), &status), 0);
    return status.st_mode & 07777;
  }
};

TEST_F(DurableWriteTest, TheConfigsWriterPassesByAnEarlierRunsLeftoversAndKeepsTheMode) {
  write_bytes(dir / "installer_config.json", "old");
  ::chmod((dir / "installer_config.json").c_str(), 0640);
  // Leftovers of an earlier run of this process id at the next names: passed by, untouched.
  const fs::path probe = fresh_temporary_name(dir / "installer_config.json");
  const std::string tag = std::to_string(current_process_id());
  std::vector<fs::path> leftovers;
  for (unsigned n = 1; n <= 3; ++n) {
    const std::string shown = probe.filename().string();
    const auto at = shown.rfind('.', shown.size() - 6);
    const unsigned next = static_cast<unsigned>(std::stoul(shown.substr(at + 1))) + n;
    leftovers.push_back(dir / temporary_name("installer_config.json", tag, next));
    write_bytes(leftovers.back(), "leftover");
  }
  replace_file_contents(dir / "installer_config.json", "new");
  EXPECT_EQ(read_bytes(dir / "installer_config.json"), "new");
  EXPECT_EQ(mode_of(dir / "installer_config.json"), 0640u);
  for (const fs::path& leftover : leftovers) EXPECT_EQ(read_bytes(leftover), "leftover");
  EXPECT_EQ(test::tree_listing(dir.path()).size(), 1u + leftovers.size());  // no temporary file of its own
}

TEST_F(DurableWriteTest, ATakenNameOrAFailedRenameLeavesEverythingAsItWas) {
  const ScopedHandle at = folder();
  ASSERT_TRUE(at);
  write_bytes(dir / ".journal.t.0.part", "someone's");
  const DurableWrite taken = write_file_durably(at.get(), "journal", ".journal.t.0.part", "new", 0600);
  EXPECT_TRUE(taken.name_taken);
  EXPECT_TRUE(taken.error);
  EXPECT_EQ(read_bytes(dir / ".journal.t.0.part"), "someone's");
  EXPECT_FALSE(fs::exists(dir / "journal"));

  fs::create_directories(dir / "journal" / "inside");  // a folder where the file goes
  const DurableWrite refused = write_file_durably(at.get(), "journal", ".journal.t.1.part", "new", 0600);
  EXPECT_FALSE(refused.name_taken);
  EXPECT_TRUE(refused.error);
  EXPECT_FALSE(fs::exists(dir / ".journal.t.1.part"));
  EXPECT_TRUE(fs::is_directory(dir / "journal" / "inside"));

  fs::remove_all(dir / "journal");
  fs::create_symlink(dir / ".journal.t.0.part", dir / "journal");  // a link at the name is replaced, not followed
  EXPECT_FALSE(write_file_durably(at.get(), "journal", ".journal.t.2.part", "new", 0600).error);
  EXPECT_EQ(read_bytes(dir / "journal"), "new");
  EXPECT_FALSE(fs::is_symlink(dir / "journal"));
  EXPECT_EQ(mode_of(dir / "journal"), 0600u);
  EXPECT_EQ(read_bytes(dir / ".journal.t.0.part"), "someone's");
}

}  // namespace
}  // namespace installer
