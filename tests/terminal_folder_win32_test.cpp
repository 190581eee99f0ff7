// Windows: a terminal folder acted in through its open handle. Links to folders, files of
// another account and files held by another process are made for real (see
// support/windows_accounts.h for how under Wine, where these tests run in CI).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/terminal_folder.h"
#include "support/files.h"
#include "support/held_file.h"
#include "support/temp_dir.h"
#include "support/windows_accounts.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

// Because it lies far from the present, a copy that reports this time can only have had it carried
// over from the kit; the time of copying would differ.
constexpr std::int64_t KIT_TIME = 132670000000000000;  // a FILETIME in 2021, far from now

// Opens the file for its attributes only, which is all SetFileTime needs for the last-write time.
// An ASSERT that fails in here leaves this helper and not the calling test, though the failure is
// still recorded against that test.
void set_write_time(const fs::path& file, std::int64_t time) {
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  // FILETIME takes the low half first, then the high half. A time of 0x100000002 gives low 2 and
  // high 1. The cast to unsigned keeps the shift free of sign bits.
  FILETIME written{static_cast<DWORD>(time), static_cast<DWORD>(static_cast<std::uint64_t>(time) >> 32)};
  ASSERT_TRUE(SetFileTime(handle, nullptr, nullptr, &written));
  CloseHandle(handle);
}

// INVALID_FILE_ATTRIBUTES has every bit set, so without the first comparison a missing file would
// pass the mask and count as read-only.
bool is_read_only(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

class WindowsFolder : public test::TempDirTest {
 protected:
  fs::path terminal() const { return dir / "T"; }
  fs::path mql5() const { return terminal() / "MQL5"; }
  fs::path kit() const { return dir / "kit" / "A.ex5"; }

  void SetUp() override {
    fs::create_directories(mql5());
    write_bytes(kit(), "kit bytes");
    // Must come after the write, which would otherwise leave the present time on the kit.
    set_write_time(kit(), KIT_TIME);
  }
  // GoogleTest runs this after a failed or skipped test body too, so links made before a skip also
  // go. Each is removed as a link, apart from the folder it leads to.
  void TearDown() override {
    for (const fs::path& link : links_) test::remove_folder_link(link);
  }

  // MQL5/<name> as a link to `target`; false (the test skips) where links cannot be made.
  bool link_category(const std::string& name, const fs::path& target) { return link_folder(mql5() / name, target); }
  // `link` as a link to the folder `target`, removed after the test; false where links cannot be made.
  bool link_folder(const fs::path& link, const fs::path& target) {
    if (!test::make_folder_link(link, target)) return false;
    links_.push_back(link);
    return true;
  }

  // The optional is dereferenced unchecked: this relies on SetUp having made MQL5. Tests that
  // change owners do so before calling it, so that the folder is opened in its final state.
  TerminalFolder open_mql5() const { return *TerminalFolder::open(terminal()).child("MQL5", false); }

 private:
  std::vector<fs::path> links_;
};

// ---------------------------------------------------------------------------------------
// Links to folders

TEST_F(WindowsFolder, ACategoryFolderLinkOfThisAccountIsFollowed) {
  const fs::path shared = dir / "shared experts";
  write_bytes(shared / "mine.ex5", "the user's own");
  if (!link_category("Experts", shared)) GTEST_SKIP() << "this machine cannot make a link to a folder";
  const TerminalFolder folder = open_mql5();

  const FolderEntry entry = folder.examine("Experts");
  EXPECT_EQ(entry.kind, FolderEntry::Kind::Link);
  EXPECT_TRUE(entry.owned_by_us);
  const std::optional<TerminalFolder> experts = folder.child("Experts", false);
  ASSERT_TRUE(experts.has_value());
  EXPECT_EQ(experts->identity(), TerminalFolder::open(shared).identity());
  experts->create_copy("A.ex5", kit(), mql5() / "Experts" / "A.ex5");

  EXPECT_EQ(read_bytes(shared / "A.ex5"), "kit bytes");
  EXPECT_EQ(read_bytes(shared / "mine.ex5"), "the user's own");
}

TEST_F(WindowsFolder, ALinkAtANameIsActedOnAsItselfNeverAsTheFolderItLeadsTo) {
  // One target holds a file of the user's, one is empty (the case where Wine's own calls
  // remove the target instead of the link).
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty target" : "target with a file");
    const fs::path target = dir / (empty ? "empty" : "full");
    fs::create_directories(target);
    if (!empty) write_bytes(target / "mine.ex5", "the user's own");
    const std::string name = empty ? "Scripts" : "Indicators";
    if (!link_category(name, target)) GTEST_SKIP() << "this machine cannot make a link to a folder";
    const TerminalFolder folder = open_mql5();

    folder.remove_empty_folder(name);
    EXPECT_THROW(folder.rename(name, "Moved"), FsError);  // never moves the folder it leads to
    bool removed = true;
    try {
      folder.remove_file(name);
    } catch (const FsError& failure) {
      // Wine follows a Unix link with every handle: there it can only be refused.
      removed = false;
      EXPECT_TRUE(test::under_wine()) << failure.what();
      EXPECT_EQ(failure.path(), mql5() / name);
    }

    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_FALSE(fs::exists(mql5() / "Moved"));
    if (!empty) {
      EXPECT_EQ(read_bytes(target / "mine.ex5"), "the user's own");
    }
    EXPECT_EQ(folder.examine(name).kind, removed ? FolderEntry::Kind::Absent : FolderEntry::Kind::Link);
  }
}

// Each row makes just one of the two owners foreign, so either one alone has to be enough for the
// refusal.
struct ForeignCase {
  const char* label;
  bool foreign_link;    // the link (under Wine: the folder it leads to, whose owner Wine shows for it)
  bool foreign_parent;  // the folder the link sits in
};

class ForeignLink : public WindowsFolder, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignLink, IsNotFollowedByAnElevatedRun) {
  const ForeignCase& c = GetParam();
  if (!running_elevated()) GTEST_SKIP() << "the rule holds for elevated runs (under Wine every run is elevated)";
  const fs::path shared = dir / "elsewhere";
  fs::create_directories(shared);
  if (!link_category("Experts", shared)) GTEST_SKIP() << "this machine cannot make a link to a folder";
  // Under Wine a link shows the owner of the folder it leads to, so that folder has to change
  // hands for the link to look foreign.
  const fs::path link_owner = test::under_wine() ? shared : mql5() / "Experts";
  // Only the flagged items are given away, and only after the link was made, while MQL5 still
  // belonged to this account. If a change of owner fails, the test skips, since the link would
  // then be an ordinary one of this account.
  if ((c.foreign_link && !test::give_to_another_account(link_owner)) ||
      (c.foreign_parent && !test::give_to_another_account(mql5())))
    GTEST_SKIP() << "this machine cannot give a file to another account";
  const TerminalFolder folder = open_mql5();

  try {
    folder.child("Experts", true);
    ADD_FAILURE() << "the link was followed";
  } catch (const MessageError& failure) {
    EXPECT_EQ(failure.message().code(), "foreign_link_refused");
    EXPECT_NE(std::string(failure.what()).find("'" + path_to_utf8(mql5() / "Experts") + "'"), std::string::npos)
        << failure.what();
  }
  // The refusal has to come before anything is made in the folder behind the link.
  EXPECT_TRUE(fs::is_empty(shared));
}

// The label becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, ForeignLink,
                         ::testing::Values(ForeignCase{"LinkOfAnotherAccount", true, false},
                                           ForeignCase{"InAFolderOfAnotherAccount", false, true}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// The walk from the drive's root: a link at the terminal data folder itself or at a folder
// above it is followed when it is this account's, and refused, also for making a folder
// through it, when another account's (under Wine the folder it leads to stands for the link).
TEST_F(WindowsFolder, TheWalkToATerminalFolderFollowsOnlyThisAccountsLinks) {
  if (!running_elevated()) GTEST_SKIP() << "the rule holds for elevated runs (under Wine every run is elevated)";
  const fs::path real = dir / "real" / "T";
  fs::create_directories(real / "MQL5");
  const fs::path at_terminal = dir / "T link";
  const fs::path above = dir / "Terminal link";
  if (!link_folder(at_terminal, real) || !link_folder(above, dir / "real"))
    GTEST_SKIP() << "this machine cannot make a link to a folder";
  const FileIdentity real_id = TerminalFolder::open(real).identity();
  EXPECT_EQ(TerminalFolder::open(at_terminal).identity(), real_id);
  EXPECT_EQ(TerminalFolder::open(above / "T").identity(), real_id);

  const fs::path foreign_target = test::under_wine() ? real : at_terminal;
  if (!test::give_to_another_account(foreign_target) || !test::give_to_another_account(dir / "real"))
    GTEST_SKIP() << "this machine cannot give a file to another account";
  for (const fs::path& path : {at_terminal, above / "T"}) {
    try {
      TerminalFolder::open(path);
      ADD_FAILURE() << "followed " << path_to_utf8(path);
    } catch (const MessageError& refused) {
      EXPECT_EQ(refused.message().code(), "foreign_link_refused") << path_to_utf8(path);
    }
    EXPECT_THROW(TerminalFolder::open(path / "new", true), MessageError);
  }
  EXPECT_FALSE(fs::exists(real / "new"));
}

// The counterpart to ForeignLink: folder and parent both belong to another account, yet child()
// opens it, because there is no link to refuse. Ownership is still reported through owned_by_us.
TEST_F(WindowsFolder, AFolderOfAnotherAccountThatIsNoLinkIsStillOpened) {
  fs::create_directories(mql5() / "Experts");
  if (!test::give_to_another_account(mql5() / "Experts") || !test::give_to_another_account(mql5()))
    GTEST_SKIP() << "this machine cannot give a file to another account";
  const TerminalFolder folder = open_mql5();
  EXPECT_FALSE(folder.examine("Experts").owned_by_us);
  EXPECT_TRUE(folder.child("Experts", false).has_value());
}

// ---------------------------------------------------------------------------------------
// Identities

TEST_F(WindowsFolder, AnIdentityFollowsItsFileThroughARenameAndTellsOtherFilesApart) {
  const TerminalFolder folder = open_mql5();
  EXPECT_TRUE(folder.has_stable_ids());  // NTFS (and Wine's drives, which say NTFS)

  const FileIdentity staged = folder.create_copy(".A.ex5.staged", kit(), mql5() / "A.ex5");
  EXPECT_EQ(staged.size, 9u);
  EXPECT_EQ(staged.modified, KIT_TIME);
  folder.rename(".A.ex5.staged", "A.ex5");
  const FolderEntry placed = folder.examine("A.ex5");
  EXPECT_EQ(placed.kind, FolderEntry::Kind::RegularFile);
  EXPECT_TRUE(placed.owned_by_us);
  EXPECT_EQ(placed.identity, staged);

  // Another file of the same bytes and time is not it, nor is the same file rewritten.
  const FileIdentity twin = folder.create_copy("B.ex5", kit(), mql5() / "B.ex5");
  EXPECT_EQ(twin.size, staged.size);
  EXPECT_EQ(twin.modified, staged.modified);
  EXPECT_NE(twin, staged);
  write_bytes(mql5() / "A.ex5", "kit byteS");
  EXPECT_NE(folder.examine("A.ex5").identity, staged);
}

// ---------------------------------------------------------------------------------------
// The read-only attribute: a copy keeps the kit's, and the program's own copies are still
// replaced and removed.

TEST_F(WindowsFolder, ReadOnlyCopiesAreMadeReplacedAndRemoved) {
  test::set_read_only(kit(), true);
  const TerminalFolder folder = open_mql5();
  folder.create_copy("A.ex5", kit(), mql5() / "A.ex5");
  EXPECT_TRUE(is_read_only(mql5() / "A.ex5"));

  folder.create_copy(".A.ex5.staged", kit(), mql5() / "A.ex5");
  folder.rename(".A.ex5.staged", "A.ex5");  // onto a read-only copy
  EXPECT_TRUE(is_read_only(mql5() / "A.ex5"));
  EXPECT_EQ(folder.examine(".A.ex5.staged").kind, FolderEntry::Kind::Absent);

  folder.remove_file("A.ex5");
  EXPECT_EQ(folder.examine("A.ex5").kind, FolderEntry::Kind::Absent);
  test::set_read_only(kit(), false);
}

// The read-only attribute of a file not the account's own, or with a second name, is not
// the program's to clear, so removing it is refused. (Replacing one by a rename takes the
// same path on Windows, where the rename is refused first; Wine's rename replaces a
// read-only file without asking, so that path is not reached here.)
TEST_F(WindowsFolder, TheReadOnlyAttributeOfAnotherAccountsOrALinkedFileStays) {
  const TerminalFolder folder = open_mql5();
  write_bytes(mql5() / "Theirs.ex5", "theirs");
  write_bytes(mql5() / "Linked.ex5", "linked");
  ASSERT_TRUE(CreateHardLinkW((mql5() / "Linked second name.ex5").c_str(), (mql5() / "Linked.ex5").c_str(), nullptr));
  test::set_read_only(mql5() / "Theirs.ex5", true);
  test::set_read_only(mql5() / "Linked.ex5", true);
  if (!test::give_to_another_account(mql5() / "Theirs.ex5"))
    GTEST_SKIP() << "this machine cannot give a file to another account";
  ASSERT_FALSE(folder.examine("Theirs.ex5").owned_by_us);
  for (const char* name : {"Theirs.ex5", "Linked.ex5"}) {
    EXPECT_THROW(folder.remove_file(name), FsError) << name;
    EXPECT_TRUE(is_read_only(mql5() / name)) << name;
    EXPECT_EQ(read_bytes(mql5() / name), std::string(name).starts_with("Theirs") ? "theirs" : "linked");
    test::set_read_only(mql5() / name, false);  // so the folder can go
  }
}

TEST_F(WindowsFolder, AFolderIsNeitherReplacedNorRemovedAsAFile) {
  fs::create_directories(mql5() / "Experts" / "A.ex5");
  write_bytes(mql5() / "Experts" / "B.ex5", "b");
  const TerminalFolder experts = *open_mql5().child("Experts", false);
  EXPECT_THROW(experts.remove_file("A.ex5"), FsError);
  try {
    experts.rename("B.ex5", "A.ex5");
    ADD_FAILURE() << "a folder was replaced";
  } catch (const FsError& failure) {
    EXPECT_EQ(failure.message().code(), "is_a_folder");
    // The error names the folder in the way, A.ex5, and not the file being moved, B.ex5.
    EXPECT_EQ(failure.path(), mql5() / "Experts" / "A.ex5");
  }
  EXPECT_TRUE(fs::is_directory(mql5() / "Experts" / "A.ex5"));
  EXPECT_EQ(read_bytes(mql5() / "Experts" / "B.ex5"), "b");
}

// ---------------------------------------------------------------------------------------
// Files another process holds

TEST_F(WindowsFolder, AFileHeldForAMomentIsWaitedForAndOneHeldTooLongIsNamed) {
  const TerminalFolder folder = open_mql5();
  write_bytes(mql5() / "A.ex5", "earlier");
  {
    const test::HeldFile held(mql5() / "A.ex5", 500, test::HeldFile::read_write, dir / "ready-1");
    // Without this check the removal could run while nothing holds the file, and the test would
    // pass without any waiting.
    ASSERT_TRUE(held.holding());
    folder.remove_file("A.ex5");
  }
  EXPECT_FALSE(fs::exists(mql5() / "A.ex5"));

  write_bytes(mql5() / "B.ex5", "earlier");
  write_bytes(mql5() / ".B.ex5.staged", "new");
  // The hold is long enough to outlast both attempts below, so rename and remove_file each have to
  // give up by themselves.
  const test::HeldFile held(mql5() / "B.ex5", 20000, test::HeldFile::read_write, dir / "ready-2");
  ASSERT_TRUE(held.holding());
  for (const bool rename : {true, false}) {
    try {
      rename ? folder.rename(".B.ex5.staged", "B.ex5") : folder.remove_file("B.ex5");
      ADD_FAILURE() << "a held file was changed";
    } catch (const FsError& failure) {
      // For the rename too, the path is that of the held target and not of the staged file, which
      // nobody holds.
      EXPECT_EQ(failure.path(), mql5() / "B.ex5");
      EXPECT_EQ(failure.message().code(), "file_busy") << failure.what();
      EXPECT_NE(std::string(failure.what()).find("(in use by "), std::string::npos) << failure.what();
    }
  }
  // Giving up must leave both files as they were: the old copy in place and the staged one still
  // there for another try.
  EXPECT_EQ(read_bytes(mql5() / "B.ex5"), "earlier");
  EXPECT_EQ(read_bytes(mql5() / ".B.ex5.staged"), "new");
}

}  // namespace
}  // namespace installer
