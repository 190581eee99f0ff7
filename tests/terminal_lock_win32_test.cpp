// Windows: the terminal's lock is an open handle on the lock file that shares nothing. Another
// process holding it makes the terminal busy; a status look (every sharing mode, reading
// only) never makes a command busy; a lock file this account may not write gives the
// access-denied failure (so the caller can say "Run as administrator"), not "Busy"; a lock
// file that is no plain file of one link is refused, another account's is refused naming the
// account, and neither is ever written.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/terminal_lock.h"
#include "support/files.h"
#include "support/held_file.h"
#include "support/temp_dir.h"
#include "support/windows_accounts.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

// Differs from the token the takeover test calls its own, so the file's content tells which run
// wrote it last.
constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";

// SetUp makes the terminal but no lock file, so each test decides whether one is there beforehand
// and what it holds.
class WindowsLock : public test::TempDirTest {
 protected:
  fs::path terminal() const { return dir / "T"; }
  fs::path lock_file() const { return terminal() / TERMINAL_LOCK_NAME; }
  void SetUp() override { fs::create_directories(terminal() / "MQL5"); }
};

TEST_F(WindowsLock, AnotherProcessHoldingTheLockMakesTheTerminalBusy) {
  write_bytes(lock_file(), "");
  const TerminalFolder folder = TerminalFolder::open(terminal());
  {
    // Shares nothing, as the real lock does, so to this process the holder looks like another run
    // of the program.
    const test::HeldFile held(lock_file(), 20000, test::HeldFile::nothing, dir / "ready");
    ASSERT_TRUE(held.holding());
    EXPECT_TRUE(terminal_is_busy(terminal()));
    try {
      const TerminalLock lock(folder);
      ADD_FAILURE() << "the lock was taken twice";
    } catch (const TerminalBusy& busy) {
      EXPECT_EQ(busy.message(), terminal_busy_message(terminal()));
    }
  }
  EXPECT_FALSE(terminal_is_busy(terminal()));
  // Taken only after the block above has ended the other process's hold. The check that follows
  // shows that a lock held by this very process also counts as busy.
  const TerminalLock lock(folder);
  EXPECT_TRUE(terminal_is_busy(terminal()));
}

TEST_F(WindowsLock, ASecondLockInTheSameProcessIsBusyAndTheReleaseRemovesTheFile) {
  const TerminalFolder folder = TerminalFolder::open(terminal());
  {
    const TerminalLock lock(folder);
    EXPECT_TRUE(fs::exists(lock_file()));
    // The braces matter: TerminalLock(folder) as a statement would declare a new variable named
    // folder instead of building a lock from the existing one.
    EXPECT_THROW(TerminalLock{folder}, TerminalBusy);
  }
  EXPECT_FALSE(fs::exists(lock_file()));
  EXPECT_FALSE(terminal_is_busy(terminal()));
}

TEST_F(WindowsLock, TheStatusLookNeitherMakesTheFileNorHoldsUpACommand) {
  EXPECT_FALSE(terminal_is_busy(terminal()));
  EXPECT_FALSE(fs::exists(lock_file()));

  // A reader that shares reading and writing, as the status look does, for a moment: the
  // command waits for it instead of failing as busy.
  write_bytes(lock_file(), "");
  test::HeldFile look(lock_file(), 300, test::HeldFile::read_write, dir / "ready");
  ASSERT_TRUE(look.holding());
  // The reader is still expected to hold the file here, and a reader alone must not make the
  // terminal look busy. The lock taken below meets the same hold.
  EXPECT_FALSE(terminal_is_busy(terminal()));
  const TerminalFolder folder = TerminalFolder::open(terminal());
  EXPECT_NO_THROW(TerminalLock{folder});
}

// Goes through three releases. With no takeover, the earlier token stays in the file. With
// take_over and keep_file, the file stays with the new token, which the next lock then reads as
// that of a killed run. With take_over alone, the release removes the file.
TEST_F(WindowsLock, AKilledRunsTokenStaysInTheFileUntilThisRunTakesOver) {
  write_bytes(lock_file(), lock_file_content(TOKEN));
  const TerminalFolder folder = TerminalFolder::open(terminal());
  {
    const TerminalLock lock(folder);
    EXPECT_EQ(lock.token_of_killed_run(), TOKEN);
  }
  EXPECT_EQ(read_bytes(lock_file()), lock_file_content(TOKEN));

  const std::string own = "fedcba9876543210fedcba9876543210";
  {
    TerminalLock lock(folder);
    lock.take_over(own);
    lock.keep_file();
  }
  EXPECT_EQ(read_bytes(lock_file()), lock_file_content(own));
  {
    TerminalLock lock(folder);
    EXPECT_EQ(lock.token_of_killed_run(), own);
    lock.take_over(TOKEN);
  }
  EXPECT_FALSE(fs::exists(lock_file()));
}

struct DeniedCase {
  const char* label;
  bool file_exists;  // the lock file is there (left by an elevated run) and cannot be written;
                     // else the terminal folder cannot be added to
};

class DeniedLock : public WindowsLock, public ::testing::WithParamInterface<DeniedCase> {};

TEST_P(DeniedLock, GivesAccessDeniedNotBusy) {
  // The file has to be written before the denial below, which would otherwise stop the test's own
  // write.
  if (GetParam().file_exists) write_bytes(lock_file(), "");
  // Lives until the test ends, so the status look on the last line is also made while writing is
  // denied.
  const test::WritesDenied denied(GetParam().file_exists ? lock_file() : terminal());
  if (!denied.active()) GTEST_SKIP() << "this machine cannot keep this account from writing there";
  const TerminalFolder folder = TerminalFolder::open(terminal());
  try {
    const TerminalLock lock(folder);
    ADD_FAILURE() << "the lock was taken";
  } catch (const TerminalBusy& busy) {
    // Handled apart from FsError so that a busy answer is reported as the wrong outcome, with its
    // own text.
    ADD_FAILURE() << busy.what();
  } catch (const FsError& failure) {
    EXPECT_TRUE(is_access_denied(failure.code())) << failure.what();
    // The error names the lock file in both cases, even when it is the folder that cannot be
    // written to.
    EXPECT_EQ(failure.path(), lock_file());
  }
  EXPECT_FALSE(terminal_is_busy(terminal()));
}

INSTANTIATE_TEST_SUITE_P(Windows, DeniedLock,
                         ::testing::Values(DeniedCase{"FolderCannotBeAddedTo", false},
                                           DeniedCase{"FileCannotBeWritten", true}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

enum class Planted { folder, link_to_folder, too_large, hard_link, other_account };

struct PlantedCase {
  const char* label;
  Planted what;
  const char* code;
};

class PlantedLockFile : public WindowsLock, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedLockFile, IsRefusedAndLeftAsItIs) {
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(elsewhere);
  write_bytes(elsewhere / "keep.txt", "the user's own");
  switch (GetParam().what) {
    case Planted::folder:
      fs::create_directories(lock_file());
      break;
    case Planted::link_to_folder:
      if (!test::make_folder_link(lock_file(), elsewhere)) GTEST_SKIP() << "this machine cannot make a link";
      break;
    case Planted::too_large:
      write_bytes(lock_file(), std::string(LOCK_FILE_CAP + 1, 'x'));
      break;
    case Planted::hard_link:
      // A file of this account's own elsewhere: its bytes must survive the install's token.
      if (!CreateHardLinkW(lock_file().c_str(), (elsewhere / "keep.txt").c_str(), nullptr))
        GTEST_SKIP() << "this machine cannot make a hard link";
      break;
    case Planted::other_account:
      write_bytes(lock_file(), lock_file_content(TOKEN));
      if (!test::give_to_another_account(lock_file())) GTEST_SKIP() << "this machine cannot give a file to another account";
      break;
  }
  const TerminalFolder folder = TerminalFolder::open(terminal());
  try {
    TerminalLock lock(folder);
    lock.take_over(TOKEN);
    ADD_FAILURE() << "the lock file was taken";
  } catch (const MessageError& failure) {
    EXPECT_EQ(failure.message().code(), GetParam().code) << failure.what();
    EXPECT_NE(std::string(failure.what()).find("'" + path_to_utf8(lock_file()) + "'"), std::string::npos);
    if (GetParam().what == Planted::other_account) {
      // The owner by name (under Wine another uid's files show S-1-5-7, ANONYMOUS LOGON).
      EXPECT_EQ(failure.message().arguments().size(), 2u);
      if (failure.message().arguments().size() == 2) {
        EXPECT_FALSE(failure.message().arguments()[1].verbatim().empty());
      }
    }
  }
  EXPECT_EQ(read_bytes(elsewhere / "keep.txt"), "the user's own");
  if (GetParam().what == Planted::too_large) {
    EXPECT_EQ(fs::file_size(lock_file()), LOCK_FILE_CAP + 1);
  }
  if (GetParam().what == Planted::other_account) {
    EXPECT_EQ(read_bytes(lock_file()), lock_file_content(TOKEN));
  }
  if (GetParam().what == Planted::link_to_folder) test::remove_folder_link(lock_file());
}

INSTANTIATE_TEST_SUITE_P(Windows, PlantedLockFile,
                         ::testing::Values(PlantedCase{"Folder", Planted::folder, "lock_file_refused"},
                                           PlantedCase{"LinkToAFolder", Planted::link_to_folder, "lock_file_refused"},
                                           PlantedCase{"LargerThanTheCap", Planted::too_large, "lock_file_refused"},
                                           PlantedCase{"HardLinkToAFileOfThisAccount", Planted::hard_link,
                                                       "lock_file_refused"},
                                           PlantedCase{"OfAnotherAccount", Planted::other_account,
                                                       "lock_file_of_other_account"}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// A link made to the lock file after it was taken: the token is not written through it.
TEST_F(WindowsLock, ALinkMadeToTheLockFileStopsTheTokenBeingWritten) {
  const TerminalFolder folder = TerminalFolder::open(terminal());
  TerminalLock lock(folder);
  const fs::path link = dir / "link";
  if (!CreateHardLinkW(link.c_str(), lock_file().c_str(), nullptr)) GTEST_SKIP() << "the held file cannot be linked here";
  try {
    lock.take_over(TOKEN);
    ADD_FAILURE() << "the token was written";
  } catch (const MessageError& failure) {
    EXPECT_EQ(failure.message().code(), "lock_file_refused") << failure.what();
  }
  EXPECT_EQ(fs::file_size(link), 0u);
}

}  // namespace
}  // namespace installer
