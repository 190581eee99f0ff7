// What a command changes per kit file (added, replaced, removed), the same in the real run
// and its check; and an install that finds the kit in place says that it compares, with the
// bytes compared moving its progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/kit_changes.h"
#include "deploy/progress_tally.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::write_bytes;

constexpr std::uint64_t MIB = 1024 * 1024;

class KitChanges : public test::TempDirTest {
 protected:
  fs::path program() const { return dir / "program"; }
  fs::path terminal() const { return dir / "terminal"; }
  std::vector<TerminalInfo> terminals() const { return {TerminalInfo{path_to_utf8(terminal()), "T"}}; }

  // A kit of three experts and a big indicator.
  void SetUp() override {
    write_bytes(program() / "A.ex5", "new A");
    write_bytes(program() / "B.ex5", "new B");
    write_bytes(program() / "C.ex5", "new C");
    write_bytes(program() / "Big.ex5", std::string(3 * MIB, 'b'));
    fs::create_directories(terminal() / "MQL5");
  }
  Kit kit() const {
    return prepare_kit(program(), {.experts = {"A.ex5", "B.ex5", "C.ex5"}, .indicators = {"Big.ex5"}, .scripts = {}, .templates = {}});
  }
  fs::path expert(const char* name) const { return terminal() / "MQL5" / "Experts" / name; }

  // "Experts/A.ex5 added", ... as the report of one run gives them.
  std::vector<std::string> changes_of(DeployCommand command, bool dry_run, bool force = false) {
    DeployOptions options;
    options.dry_run = dry_run;
    options.force = force;
    const DeployOutcome outcome = deploy_to_terminals(command, kit(), terminals(), options);
    std::vector<std::string> listed;
    for (const KitFileChange& change : outcome.terminals.at(0).changes) {
      std::string name = path_to_utf8(change.target.lexically_relative(terminal() / "MQL5"));
      std::replace(name.begin(), name.end(), '\\', '/');
      listed.push_back(name + " " + std::string(change_word(change.change)));
    }
    return listed;
  }
};

TEST_F(KitChanges, EachKitFileIsAddedReplacedOrRemovedAlikeInTheCheckAndTheRun) {
  ASSERT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), terminals()).served(), 1);
  // A gone, B as the install leaves it, C another copy, Big as installed.
  fs::remove(expert("A.ex5"));
  write_bytes(expert("C.ex5"), "old C");

  const std::vector<std::string> install = {"Experts/A.ex5 added", "Experts/C.ex5 replaced"};
  EXPECT_EQ(changes_of(DeployCommand::Install, true), install);
  const std::vector<std::string> forced = {"Experts/A.ex5 added", "Experts/B.ex5 replaced", "Experts/C.ex5 replaced",
                                           "Indicators/Big.ex5 replaced"};
  EXPECT_EQ(changes_of(DeployCommand::Install, true, true), forced);
  EXPECT_EQ(changes_of(DeployCommand::Install, false), install);
  // In place now: nothing to tell, in the check and the run.
  EXPECT_EQ(changes_of(DeployCommand::Install, true), std::vector<std::string>{});
  EXPECT_EQ(changes_of(DeployCommand::Install, false), std::vector<std::string>{});

  fs::remove(expert("B.ex5"));
  const std::vector<std::string> uninstall = {"Experts/A.ex5 removed", "Experts/C.ex5 removed", "Indicators/Big.ex5 removed"};
  EXPECT_EQ(changes_of(DeployCommand::Uninstall, true), uninstall);
  EXPECT_EQ(changes_of(DeployCommand::Uninstall, false), uninstall);
  EXPECT_EQ(changes_of(DeployCommand::Uninstall, false), std::vector<std::string>{});
}

// Records the comparisons and the tally's view of them.
class CompareWatcher final : public DeployProgress {
 public:
  explicit CompareWatcher(std::uint64_t bytes_per_terminal) : tally(bytes_per_terminal) {}

  void terminal_started(int index, int count, const TerminalInfo& terminal) override {
    tally.terminal_started(index, count, terminal);
  }
  void file_started(const fs::path& name, std::uint64_t bytes) override {
    tally.file_started(name, bytes);
    calls.push_back("file " + path_to_utf8(name));
  }
  void compare_started(const fs::path& name, std::uint64_t bytes) override {
    tally.compare_started(name, bytes);
    calls.push_back("compare " + path_to_utf8(name));
  }
  void bytes_copied(std::uint64_t copied) override {
    tally.bytes_copied(copied);
    const ProgressSnapshot now = tally.snapshot();
    fractions.push_back(now.fraction);
    if (now.comparing && now.file == "Big.ex5") big_fractions.push_back(now.fraction);
    if (now.comparing && now.file_copied == now.file_bytes) compared_whole.push_back(path_to_utf8(now.file));
  }
  void terminal_done(const TerminalReport& report) override {
    tally.terminal_done(report);
    fractions.push_back(tally.snapshot().fraction);
  }

  ProgressTally tally;
  std::vector<std::string> calls;
  std::vector<std::string> compared_whole;  // the files whose every byte the tally heard compared
  std::vector<double> big_fractions;
  std::vector<double> fractions;  // the bar after every byte count and at the end
};

TEST_F(KitChanges, AnInstallThatFindsTheKitInPlaceSaysItComparesAndMovesTheBar) {
  ASSERT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), terminals()).served(), 1);
  CompareWatcher watcher(kit_bytes(kit()));
  DeployOptions options;
  options.progress = &watcher;
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), terminals(), options);

  EXPECT_EQ(outcome.terminals.at(0).result, TerminalResult::Unchanged);
  for (const std::string& call : watcher.calls) EXPECT_EQ(call.rfind("compare ", 0), 0u) << call;  // nothing copied
  for (const char* name : {"A.ex5", "B.ex5", "C.ex5", "Big.ex5"})
    EXPECT_NE(std::find(watcher.compared_whole.begin(), watcher.compared_whole.end(), name), watcher.compared_whole.end())
        << name;
  // The 3 MiB file moves the bar a MiB at a time, forward only.
  ASSERT_GE(watcher.big_fractions.size(), 3u);
  EXPECT_TRUE(std::is_sorted(watcher.big_fractions.begin(), watcher.big_fractions.end()));
  EXPECT_LT(watcher.big_fractions.front(), watcher.big_fractions.back());
  EXPECT_FALSE(watcher.tally.snapshot().comparing);  // the terminal is done
}

TEST_F(KitChanges, CopiesAfterComparisonsNeverMoveTheBarBack) {
  ASSERT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), terminals()).served(), 1);
  // Big's copy differs in its last byte: it is compared whole (A, B, C and Big's 3 MiB), then
  // every file is copied anew.
  std::string other(3 * MIB, 'b');
  other.back() = 'x';
  write_bytes(terminal() / "MQL5" / "Indicators" / "Big.ex5", other);
  fs::last_write_time(terminal() / "MQL5" / "Indicators" / "Big.ex5", fs::last_write_time(program() / "Big.ex5"));
  CompareWatcher watcher(kit_bytes(kit()));
  DeployOptions options;
  options.progress = &watcher;
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), terminals(), options);

  EXPECT_EQ(outcome.terminals.at(0).result, TerminalResult::Changed);
  EXPECT_NE(std::find(watcher.calls.begin(), watcher.calls.end(), "file A.ex5"), watcher.calls.end());
  EXPECT_TRUE(std::is_sorted(watcher.fractions.begin(), watcher.fractions.end()));
  EXPECT_DOUBLE_EQ(watcher.fractions.back(), 1.0);
}

}  // namespace
}  // namespace installer
