// POSIX: the walk to a terminal data folder through real links, owned by root or by another
// account (the tests run as root: an elevated run).
#include "deploy/folder_walk.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fs_error.h"
#include "deploy/terminal_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// ---------------------------------------------------------------------------------------
// The POSIX walk through real links (the tests run as root: an elevated run)

constexpr uid_t NOBODY = 65534;

class PosixWalk : public test::TempDirTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the owner rules hold for an elevated run: needs root";
    fs::create_directories(dir / "real" / "T");
  }
  fs::path real() const { return dir / "real" / "T"; }
  // A link `name` to `target`, owned by `owner`.
  fs::path link(const fs::path& name, const fs::path& target, uid_t owner = 0) const {
    fs::create_directories(name.parent_path());
    fs::create_symlink(target, name);
    EXPECT_EQ(::lchown(name.c_str(), owner, owner), 0);
    return name;
  }
  static FileIdentity id_of(const fs::path& path) { return TerminalFolder::open(path).identity(); }
};

TEST_F(PosixWalk, FollowsTrustedLinksAbsoluteRelativeAndThroughDotDot) {
  link(dir / "a" / "absolute", real());
  link(dir / "a" / "relative", "../real/T");
  link(dir / "a" / "chain", "relative");
  link(dir / "a" / "up", "../a/./chain/../T");  // ".." of the link's target, not of its name
  for (const char* name : {"absolute", "relative", "chain"}) EXPECT_EQ(id_of(dir / "a" / name), id_of(real())) << name;
  EXPECT_EQ(id_of(dir / "a" / "chain" / ".." / "T"), id_of(real())) << "'..' after a link goes up from its target";
}

TEST_F(PosixWalk, RefusesALinkAnotherAccountCouldHaveSwappedIn) {
  // The terminal folder itself a link another account made (in its own folder), a root link
  // in another account's folder, and a foreign link further up.
  fs::create_directories(dir / "user" / "Terminal");
  ASSERT_EQ(::chown((dir / "user" / "Terminal").c_str(), NOBODY, NOBODY), 0);
  const fs::path foreign = link(dir / "user" / "Terminal" / "T", real(), NOBODY);
  const fs::path in_foreign_folder = link(dir / "user" / "Terminal" / "T2", real(), 0);
  fs::create_directories(dir / "up");
  const fs::path above = link(dir / "up" / "Terminal", dir / "real", NOBODY);
  for (const fs::path& path : {foreign, in_foreign_folder, above / "T"}) {
    try {
      TerminalFolder::open(path);
      ADD_FAILURE() << "followed " << path;
    } catch (const MessageError& refused) {
      EXPECT_EQ(refused.message().code(), "foreign_link_refused") << path;
    }
    bool created = true;
    EXPECT_THROW(TerminalFolder::open(path / "new", true, &created), MessageError) << "not made through it either";
    EXPECT_FALSE(fs::exists(real() / "new"));
  }
}

TEST_F(PosixWalk, LoopsDanglingLinksAndFilesFailAsTheSystemSaysThem) {
  const auto code_of = [](const fs::path& path) {
    try {
      TerminalFolder::open(path);
    } catch (const FsError& error) {
      return error.code();
    }
    return std::error_code();
  };
  link(dir / "loop", "loop");
  link(dir / "dangling", dir / "nowhere");
  std::ofstream(dir / "file") << "x";
  fs::path chain = real();
  for (int i = 0; i <= MAX_LINK_HOPS; ++i) chain = link(dir / ("hop" + std::to_string(i)), chain);
  EXPECT_EQ(code_of(dir / "loop"), std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(code_of(chain), std::errc::too_many_symbolic_link_levels) << "41 links";
  EXPECT_EQ(code_of(dir / ("hop" + std::to_string(MAX_LINK_HOPS - 1))), std::error_code()) << "40 links";
  EXPECT_EQ(code_of(dir / "dangling"), std::errc::no_such_file_or_directory);
  EXPECT_EQ(code_of(dir / "file" / "T"), std::errc::not_a_directory);
  EXPECT_FALSE(TerminalFolder::open_if_there(dir / "dangling").has_value());
}

TEST_F(PosixWalk, MakesAMissingTerminalFolderThroughTheWalk) {
  link(dir / "via", dir / "real");
  bool created = false;
  const TerminalFolder made = TerminalFolder::open(dir / "via" / "new" / "T", true, &created);
  EXPECT_TRUE(created);
  EXPECT_TRUE(fs::is_directory(dir / "real" / "new" / "T")) << "made where the trusted link leads";
  EXPECT_EQ(made.identity(), id_of(dir / "real" / "new" / "T"));
  created = true;
  TerminalFolder::open(dir / "via" / "new" / "T", true, &created);
  EXPECT_FALSE(created) << "there already";
}


}  // namespace
}  // namespace installer
