// POSIX: recovery meeting other accounts' files and links, untrusted journals, and a terminal
// a running copy holds (flock), made with POSIX calls.
#include "deploy/recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/journal.h"
#include "deploy/own_names.h"
#include "deploy/terminal_lock.h"
#include "recovery_fixture.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

// ---------------------------------------------------------------------------------------
// An elevated run's journal, met by a run that is not elevated

TEST_F(Recovery, AJournalOfAnElevatedRunAsksForOneElevatedRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "an elevated run's journal needs root";
  leave_killed_install(3);
  // The terminal is the standard account's; the journal root's.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.path().filename() == JOURNAL_NAME) continue;
    ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(::lchown(dir.path().c_str(), 65534, 65534), 0);
  const test::ChildRun run = test::run_in_child([] { return std::string(); },
                                                [&] {
                                                  if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("setuid");
                                                  const InstallStatus shown = status();
                                                  return std::string(shown.reason.code()) + " | " + shown.reason.english();
                                                });
  ASSERT_EQ(run.outcome, test::ChildRun::ran) << run.text;
  EXPECT_EQ(run.text, "journal_of_elevated_run | An install run as administrator (or root) was interrupted in this "
                      "terminal. Run Vormalin Manager once as administrator (or root) to finish it: '" +
                          path_to_utf8(terminal() / JOURNAL_NAME) + "'");
}


TEST_F(Recovery, ATerminalARunningCopyWorksOnIsBusyNeverInterruptedAndUntouched) {
  leave_killed_install(2);  // its journal, as a working copy has one
  const int held = ::open((terminal() / TERMINAL_LOCK_NAME).c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);  // what the other copy holds while it works
  const auto before = everything();

  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Busy);
  EXPECT_EQ(status_message(shown).english(), "Busy");
  EXPECT_EQ(shown.reason.english(),
            "Busy: another copy of Vormalin Manager is working on this terminal: '" + path_to_utf8(terminal()) + "'");
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(outcome.terminals[0].reason.code(), "terminal_busy");
  EXPECT_EQ(recover_terminal(terminal(), kit()).outcome, RecoveryResult::Outcome::Busy);
  EXPECT_EQ(everything(), before);
  ::close(held);
  EXPECT_EQ(status().state, InstallState::Interrupted);  // its holder is gone: now it is
}

TEST_F(Recovery, ACommandWaitsForAStatusLookAndALookCreatesNoLockFile) {
  EXPECT_FALSE(terminal_is_busy(terminal()));
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
  write_bytes(terminal() / TERMINAL_LOCK_NAME, "");
  const int look = ::open((terminal() / TERMINAL_LOCK_NAME).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(look, LOCK_SH), 0);  // a status look, holding the lock for a moment
  std::thread let_go([look] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::close(look);
  });
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  let_go.join();
  EXPECT_EQ(outcome.served(), 1) << outcome.terminals[0].reason.english();
}

TEST_F(Recovery, TheLockDiesWithTheProcessThatHeldIt) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    static TerminalFolder folder = TerminalFolder::open(terminal());
    (new TerminalLock(folder))->take_over(new_run_token());  // never released: the process ends as if killed
    _exit(0);
  }
  int child_status = 0;
  ASSERT_EQ(waitpid(child, &child_status, 0), child);
  ASSERT_TRUE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
  EXPECT_NE(status().state, InstallState::Busy);
  EXPECT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}}).served(), 1);
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
}

TEST_F(Recovery, ALockFileOfAnotherAccountOrALinkIsRefused) {
  fs::create_symlink(dir / "elsewhere", terminal() / TERMINAL_LOCK_NAME);
  const DeployOutcome linked = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(linked.terminals[0].reason.code(), "lock_file_refused");
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
  fs::remove(terminal() / TERMINAL_LOCK_NAME);
  if (::geteuid() != 0) return;
  write_bytes(terminal() / TERMINAL_LOCK_NAME, "");
  ASSERT_EQ(::chown((terminal() / TERMINAL_LOCK_NAME).c_str(), 65534, 65534), 0);
  const DeployOutcome foreign = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(foreign.terminals[0].reason.code(), "lock_file_of_other_account");
  EXPECT_EQ(kit_files(), kEarlierKit);
}

struct UntrustedCase {
  const char* label;
  void (*make)(const fs::path& journal, const fs::path& scratch);
  const char* because;
};

void PrintTo(const UntrustedCase& c, std::ostream* out) { *out << c.label; }

class UntrustedJournal : public Recovery, public ::testing::WithParamInterface<UntrustedCase> {};

// Reads that would hang or flood, and files someone else put there, are refused at once.
TEST_P(UntrustedJournal, IsRefusedWithoutWaitingOrReadingIt) {
  GetParam().make(terminal() / JOURNAL_NAME, dir.path());
  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Interrupted);
  EXPECT_NE(shown.reason.english().find(GetParam().because), std::string::npos) << shown.reason.english();
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::Refused);
  EXPECT_EQ(kit_files(), kEarlierKit);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, UntrustedJournal,
    ::testing::Values(
        UntrustedCase{"Fifo", [](const fs::path& journal, const fs::path&) { ::mkfifo(journal.c_str(), 0600); },
                      "Not a regular file"},
        UntrustedCase{"LinkToAnEndlessDevice",
                      [](const fs::path& journal, const fs::path&) { fs::create_symlink("/dev/zero", journal); },
                      "Not a regular file"},
        UntrustedCase{"LinkToAJournalElsewhere",
                      [](const fs::path& journal, const fs::path& scratch) {
                        write_bytes(scratch / "planted", "{}");
                        fs::create_symlink(scratch / "planted", journal);
                      },
                      "Not a regular file"},
        UntrustedCase{"Folder", [](const fs::path& journal, const fs::path&) { fs::create_directories(journal); },
                      "Not a regular file"},
        UntrustedCase{"LargerThanItsCap",
                      [](const fs::path& journal, const fs::path&) {
                        write_bytes(journal, std::string(JOURNAL_FILE_CAP + 1, ' '));
                      },
                      "Larger than"}),
    [](const ::testing::TestParamInfo<UntrustedCase>& param) { return std::string(param.param.label); });

TEST_F(Recovery, AJournalOfAnotherAccountIsNeverObeyed) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a file of another account needs root";
  leave_killed_install(3);
  ASSERT_EQ(::lchown((terminal() / JOURNAL_NAME).c_str(), 65534, 65534), 0);  // nobody's
  const auto before = everything();
  const InstallStatus shown = status();
  EXPECT_NE(shown.reason.english().find("Made by another account"), std::string::npos) << shown.reason.english();
  EXPECT_EQ(recover_terminal(terminal(), kit()).outcome, RecoveryResult::Outcome::Refused);
  EXPECT_EQ(everything(), before);
}

TEST_F(Recovery, AnElevatedRunDoesNotFollowAFolderLinkAnotherAccountMade) {
  if (!running_elevated()) GTEST_SKIP() << "needs an elevated (root) run";
  // A folder only root may change, and a link to it that another account made.
  write_bytes(dir / "protected" / "A.ex5", "root's own");
  fs::rename(experts(), dir / "was experts");
  fs::create_directory_symlink(dir / "protected", experts());
  ASSERT_EQ(::lchown(experts().c_str(), 65534, 65534), 0);
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  ASSERT_EQ(outcome.served(), 0);
  EXPECT_EQ(outcome.terminals[0].reason.code(), "foreign_link_refused");
  EXPECT_EQ(test::tree_with_contents(dir / "protected"), std::vector<std::string>{"A.ex5 = root's own"});
  // The same account's own link is followed as ever.
  ASSERT_EQ(::lchown(experts().c_str(), 0, 0), 0);
  EXPECT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}}).served(), 1);
  EXPECT_EQ(read_bytes(dir / "protected" / "A.ex5"), "new A");
}

}  // namespace
}  // namespace installer
