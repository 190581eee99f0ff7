// POSIX: the terminal's lock file is written only while it is proven this run's own (a
// regular file with one link of this account, the very file locked); a lock held by a
// process of any account is Busy, never a refusal; an unheld one of another account is
// refused naming the account; a new one is readable by all whatever the umask.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/terminal_lock.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";
constexpr uid_t NOBODY = 65534;
constexpr uid_t NAMELESS = 54321;  // an account with no entry in the user database

std::string name_of(uid_t uid) {
  const passwd* entry = ::getpwuid(uid);
  return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

class PosixLock : public test::TempDirTest {
 protected:
  fs::path terminal() const { return dir / "T"; }
  fs::path lock_file() const { return terminal() / TERMINAL_LOCK_NAME; }
  void SetUp() override { fs::create_directories(terminal() / "MQL5"); }
  static bool is_root() { return ::geteuid() == 0; }
};

// Another process's flock, on a description of its own, as another running copy holds it.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~HeldLock() { ::close(fd_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

TEST_F(PosixLock, ALockHeldByAnyAccountIsBusyNeverRefused) {
  for (const uid_t owner : {::geteuid(), NOBODY}) {
    if (owner == NOBODY && !is_root()) continue;
    write_bytes(lock_file(), lock_file_content(TOKEN));
    ASSERT_EQ(::chown(lock_file().c_str(), owner, owner), 0);
    const TerminalFolder folder = TerminalFolder::open(terminal());
    {
      const HeldLock held(lock_file());
      EXPECT_TRUE(terminal_is_busy(terminal())) << owner;
      try {
        const TerminalLock lock(folder);
        ADD_FAILURE() << "the lock was taken while held, owner " << owner;
      } catch (const TerminalBusy&) {
      } catch (const MessageError& failure) {
        ADD_FAILURE() << "owner " << owner << ": " << failure.what();
      }
    }
    EXPECT_EQ(read_bytes(lock_file()), lock_file_content(TOKEN));
    fs::remove(lock_file());
  }
}

enum class Planted { hard_link, other_account, nameless_account, fifo, symlink, too_large };

struct PlantedCase {
  const char* label;
  Planted what;
  const char* code;
  bool needs_root;
};

class PlantedLockFile : public PosixLock, public ::testing::WithParamInterface<PlantedCase> {};

// Each is left exactly as it is, and the file a link leads to keeps its bytes.
TEST_P(PlantedLockFile, IsRefusedAndLeftAsItIs) {
  if (GetParam().needs_root && !is_root()) GTEST_SKIP() << "giving a file to another account needs root";
  const fs::path elsewhere = dir / "settings";
  const std::string bytes = "the account's own settings\n";
  write_bytes(elsewhere, bytes);
  std::string named;  // the account the refusal must name
  switch (GetParam().what) {
    case Planted::hard_link: fs::create_hard_link(elsewhere, lock_file()); break;
    case Planted::symlink: fs::create_symlink(elsewhere, lock_file()); break;
    case Planted::fifo: ASSERT_EQ(::mkfifo(lock_file().c_str(), 0644), 0); break;
    case Planted::too_large: write_bytes(lock_file(), std::string(LOCK_FILE_CAP + 1, 'x')); break;
    case Planted::other_account:
    case Planted::nameless_account: {
      const uid_t owner = GetParam().what == Planted::other_account ? NOBODY : NAMELESS;
      write_bytes(lock_file(), lock_file_content(TOKEN));
      ASSERT_EQ(::chown(lock_file().c_str(), owner, owner), 0);
      named = name_of(owner);
      break;
    }
  }
  struct stat before {};
  ASSERT_EQ(::lstat(lock_file().c_str(), &before), 0);
  const TerminalFolder folder = TerminalFolder::open(terminal());
  try {
    const TerminalLock lock(folder);
    ADD_FAILURE() << "the lock file was taken";
  } catch (const MessageError& failure) {
    EXPECT_EQ(failure.message().code(), GetParam().code) << failure.what();
    EXPECT_NE(std::string(failure.what()).find("'" + path_to_utf8(lock_file()) + "'"), std::string::npos);
    if (!named.empty()) {
      EXPECT_NE(std::string(failure.what()).find("'" + named + "'"), std::string::npos) << failure.what();
    }
  }
  struct stat after {};
  ASSERT_EQ(::lstat(lock_file().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(read_bytes(elsewhere), bytes);
  EXPECT_FALSE(terminal_is_busy(terminal()));
}

INSTANTIATE_TEST_SUITE_P(
    Posix, PlantedLockFile,
    ::testing::Values(PlantedCase{"HardLinkToAFileOfThisAccount", Planted::hard_link, "lock_file_refused", false},
                      PlantedCase{"SymbolicLink", Planted::symlink, "lock_file_refused", false},
                      PlantedCase{"Fifo", Planted::fifo, "lock_file_refused", false},
                      PlantedCase{"LargerThanTheCap", Planted::too_large, "lock_file_refused", false},
                      PlantedCase{"OfAnotherAccount", Planted::other_account, "lock_file_of_other_account", true},
                      PlantedCase{"OfAnAccountWithNoName", Planted::nameless_account, "lock_file_of_other_account",
                                  true}),
    [](const auto& test_info) { return std::string(test_info.param.label); });

enum class Meddled { second_link, replaced };

struct MeddledCase {
  const char* label;
  Meddled how;
};

class MeddledLockFile : public PosixLock, public ::testing::WithParamInterface<MeddledCase> {};

// Between taking the lock and writing the token, the file gets a second link, or another
// file is renamed onto its name: nothing is written, and the file at the name stays.
TEST_P(MeddledLockFile, IsNotWrittenAtTakeOver) {
  const fs::path other = dir / "other";
  write_bytes(other, "another file\n");
  const TerminalFolder folder = TerminalFolder::open(terminal());
  TerminalLock lock(folder);
  if (GetParam().how == Meddled::second_link) fs::create_hard_link(lock_file(), other.string() + ".link");
  else fs::rename(other, lock_file());
  try {
    lock.take_over(TOKEN);
    ADD_FAILURE() << "the token was written";
  } catch (const MessageError& failure) {
    EXPECT_EQ(failure.message().code(), "lock_file_refused") << failure.what();
  }
  if (GetParam().how == Meddled::second_link) {
    EXPECT_EQ(read_bytes(other.string() + ".link"), "");
  } else {
    lock.release();
    EXPECT_EQ(read_bytes(lock_file()), "another file\n");  // not the lock's: not removed either
  }
}

INSTANTIATE_TEST_SUITE_P(Posix, MeddledLockFile,
                         ::testing::Values(MeddledCase{"GetsASecondLink", Meddled::second_link},
                                           MeddledCase{"IsReplacedByName", Meddled::replaced}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

TEST_F(PosixLock, ANewLockFileIsReadableByAllWhateverTheUmask) {
  const mode_t umask_before = ::umask(077);
  const TerminalFolder folder = TerminalFolder::open(terminal());
  {
    const TerminalLock lock(folder);
    struct stat status {};
    ASSERT_EQ(::stat(lock_file().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(status.st_size, 0) << "nothing is written before take_over";
  }
  ::umask(umask_before);
  EXPECT_FALSE(fs::exists(lock_file()));
}

// When the file goes: a killed run's token stays for the next run until this run takes over
// or says the killed run's files are dealt with; keep_file keeps this run's token.
struct EndingCase {
  const char* label;
  bool killed_run_before;
  void (*act)(TerminalLock&);
  const char* left;  // the lock file's content after release; null: no file
};

class LockEnding : public PosixLock, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LockEnding, LeavesTheFileOnlyWhileItNamesLeftovers) {
  const std::string killed = "fedcba9876543210fedcba9876543210";
  if (GetParam().killed_run_before) write_bytes(lock_file(), lock_file_content(killed));
  const TerminalFolder folder = TerminalFolder::open(terminal());
  TerminalLock lock(folder);
  EXPECT_EQ(lock.token_of_killed_run(), GetParam().killed_run_before ? killed : "");
  GetParam().act(lock);
  lock.release();
  if (GetParam().left == nullptr) {
    EXPECT_FALSE(fs::exists(lock_file()));
  } else {
    const std::string left = GetParam().left;
    EXPECT_EQ(read_bytes(lock_file()), lock_file_content(left == "killed" ? killed : TOKEN));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Posix, LockEnding,
    ::testing::Values(EndingCase{"NewFileUntouched", false, [](TerminalLock&) {}, nullptr},
                      EndingCase{"KilledRunsTokenNotDealtWith", true, [](TerminalLock&) {}, "killed"},
                      EndingCase{"KilledRunForgotten", true, [](TerminalLock& lock) { lock.killed_run_dealt_with(); },
                                 nullptr},
                      EndingCase{"TakenOver", true, [](TerminalLock& lock) { lock.take_over(TOKEN); }, nullptr},
                      EndingCase{"TakenOverAndKept", false,
                                 [](TerminalLock& lock) {
                                   lock.take_over(TOKEN);
                                   lock.keep_file();
                                 },
                                 "own"}),
    [](const auto& test_info) { return std::string(test_info.param.label); });

}  // namespace
}  // namespace installer
