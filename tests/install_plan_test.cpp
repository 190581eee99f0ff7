#include "deploy/install_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/entries.h"
#include "deploy/journal.h"
#include "deploy/terminal_lock.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/killed_install.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::on_windows;

// The scripts list must stay empty: the EmptyCategoryFolderGone case takes the Scripts folder away
// with fs::remove, which deletes a folder only when nothing is in it.
const FileLists KIT_LISTS{
    .experts = {"Alpha.ex5", "sub/Beta.ex5"},
    .indicators = {"Gamma.ex5"},
    .scripts = {},
    .templates = {"chart.tpl"},
};

// Every file below `root` with what a write would move: its bytes, size, modification time,
// read-only state and, on POSIX, its inode and change time (which any write, rename or
// change of mode or time moves, and nothing can set back).
std::vector<std::string> file_facts(const fs::path& root) {
  std::vector<std::string> facts;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file() || it->is_symlink()) continue;
    const fs::path& file = it->path();
    std::string fact = path_to_utf8(file.lexically_relative(root)) + " " + test::read_bytes(file) + " " +
                       std::to_string(fs::file_size(file)) + " " +
                       std::to_string(fs::last_write_time(file).time_since_epoch().count()) + " " +
                       std::to_string(static_cast<int>(fs::status(file).permissions()));
    fact += test::unsettable_stamps(file);
    facts.push_back(fact);
  }
  std::sort(facts.begin(), facts.end());
  return facts;
}

// A program folder with the kit and one terminal that holds it, installed by the real install.
class InstallPlan : public test::TempDirTest {
 protected:
  void SetUp() override {
    for (const std::string name : {"Alpha.ex5", "sub/Beta.ex5", "Gamma.ex5", "chart.tpl"})
      test::write_bytes(program() / path_from_utf8(name), "kit " + name);
    fs::create_directories(terminal() / "MQL5");
    // A fatal failure here keeps the test body from running, so no case works on a terminal that
    // lacks the kit.
    ASSERT_EQ(install(), TerminalResult::Changed);
  }

 public:  // the cases' tables reach the folders through these
  fs::path program() const { return dir / "program"; }
  fs::path terminal() const { return dir / "T"; }
  fs::path target(Category category, const std::string& name) const {
    return category_folder(terminal(), category) / name;
  }
  // Prepared anew at each call from the program folder, so a case that rewrites a kit file there
  // is judged against the new file by the next prediction or install.
  Kit kit() const { return prepare_kit(program(), KIT_LISTS); }
  fs::path alpha() const { return target(Category::Experts, "Alpha.ex5"); }
  // New bytes of the same size, with the time set back: only a look at the bytes tells.
  void same_size_and_time_other_bytes() const {
    // The time is read before the write, which would move it. "kit Alpha.ex5" and "KIT Alpha.ex5"
    // are both 13 bytes long, so neither size nor time gives the change away.
    const fs::file_time_type time = fs::last_write_time(alpha());
    test::write_bytes(alpha(), "KIT Alpha.ex5");
    fs::last_write_time(alpha(), time);
  }

 protected:

  TerminalResult install(const DeployOptions& options = {}) { return install_kit(kit(), terminal(), options).result; }

  TerminalReport predict(DeployCommand command, const TerminalInfo& terminal_info, const DeployOptions& options = {}) {
    return predict_terminal(command, kit(), terminal_info, options);
  }
  TerminalInfo info() const { return TerminalInfo(path_to_utf8(terminal()), "Alpha MT5"); }
};

TEST_F(InstallPlan, ASecondInstallWritesNothingAndForceRewrites) {
  // The snapshot spans the whole temporary folder, so a write to the kit's own files would show up
  // as well as one in the terminal.
  const std::vector<std::string> before = file_facts(dir.path());
  EXPECT_TRUE(kit_in_place(kit(), terminal()));
  EXPECT_EQ(predict(DeployCommand::Install, info()).result, TerminalResult::Unchanged);
  EXPECT_EQ(install(), TerminalResult::Unchanged);
  EXPECT_EQ(file_facts(dir.path()), before);
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));

  EXPECT_EQ(predict(DeployCommand::Install, info(), {.force = true}).result, TerminalResult::Changed);
  EXPECT_EQ(install({.force = true}), TerminalResult::Changed);
  // A forced copy has the same bytes, size and time as the one it replaces. Only the inode and
  // change time differ, and file_facts records those on POSIX alone.
  if (!on_windows()) {
    EXPECT_NE(file_facts(dir.path()), before) << "a forced install writes new copies";
  }
  EXPECT_TRUE(kit_in_place(kit(), terminal()));
}

// Each way a terminal can differ from what the install leaves: the next install writes.
struct Alteration {
  // Becomes the last part of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* label;
  std::function<void(InstallPlan&)> alter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Alteration. Without it a failure would print the struct as raw bytes.
void PrintTo(const Alteration& alteration, std::ostream* out) { *out << alteration.label; }

class AlteredTerminal : public InstallPlan, public ::testing::WithParamInterface<Alteration> {};

TEST_P(AlteredTerminal, IsChangedByTheNextInstall) {
  GetParam().alter(*this);
  EXPECT_FALSE(kit_in_place(kit(), terminal()));
  EXPECT_EQ(predict(DeployCommand::Install, info()).result, TerminalResult::Changed);
  EXPECT_EQ(install(), TerminalResult::Changed);
  EXPECT_TRUE(kit_in_place(kit(), terminal()));
  // One install must be enough to repair the alteration: a result of Changed here would mean that
  // installs never settle.
  EXPECT_EQ(install(), TerminalResult::Unchanged);
}

INSTANTIATE_TEST_SUITE_P(
    InstallPlan, AlteredTerminal,
    ::testing::Values(
        Alteration{"OtherBytes", [](InstallPlan& plan) { plan.same_size_and_time_other_bytes(); }},
        Alteration{"OtherTime",
                   [](InstallPlan& plan) {
                     const fs::path file = plan.alpha();
                     // Only the time moves, five seconds back; bytes and size still agree with the
                     // kit.
                     fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(5));
                   }},
        Alteration{"OtherSize", [](InstallPlan& plan) { test::write_bytes(plan.alpha(), "x"); }},
        Alteration{"ReadOnly", [](InstallPlan& plan) { test::set_read_only(plan.alpha(), true); }},
        Alteration{"Missing", [](InstallPlan& plan) { fs::remove(plan.alpha()); }},
        Alteration{"EmptyCategoryFolderGone",
                   [](InstallPlan& plan) { fs::remove(category_folder(plan.terminal(), Category::Scripts)); }},
        Alteration{"KitFileUpdated",
                   [](InstallPlan& plan) { test::write_bytes(plan.program() / "Gamma.ex5", "kit Gamma.ex5, version 2"); }}),
    [](const ::testing::TestParamInfo<Alteration>& param) { return std::string(param.param.label); });

TEST_F(InstallPlan, ALinkAtATargetIsNeverInPlaceEvenToTheSameBytes) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  const fs::path elsewhere = dir / "elsewhere.ex5";
  fs::copy_file(alpha(), elsewhere, fs::copy_options::copy_symlinks);
  // copy_file does not carry the time over. With it set, the file behind the link agrees with the
  // kit in bytes, size and time, so the link itself is the only difference left. kit_status judges
  // such a link by its file instead and reports it as installed.
  fs::last_write_time(elsewhere, fs::last_write_time(alpha()));
  fs::remove(alpha());
  fs::create_symlink(elsewhere, alpha());

  EXPECT_FALSE(kit_in_place(kit(), terminal()));
  EXPECT_EQ(install(), TerminalResult::Changed);
  // The install must replace the link, not write through it into the file it points to.
  EXPECT_FALSE(fs::is_symlink(alpha()));
  EXPECT_TRUE(fs::exists(elsewhere)) << "what the link pointed to stays";
}

TEST_F(InstallPlan, UninstallIsUnchangedWhereNoKitFileIs) {
  EXPECT_EQ(predict(DeployCommand::Uninstall, info()).result, TerminalResult::Changed);
  EXPECT_EQ(uninstall_kit(kit(), terminal()).result, TerminalResult::Changed);
  EXPECT_EQ(predict(DeployCommand::Uninstall, info()).result, TerminalResult::Unchanged);
  EXPECT_EQ(uninstall_kit(kit(), terminal()).result, TerminalResult::Unchanged);
}

// What a dry run foresees, and that it leaves every entry and every file as it was.
struct Foreseen {
  const char* label;
  std::function<void(InstallPlan&)> arrange;
  DeployCommand command;
  TerminalResult result;
  std::string code;  // the reason's code; empty for none
};

void PrintTo(const Foreseen& c, std::ostream* out) { *out << c.label; }

class DryRun : public InstallPlan, public ::testing::WithParamInterface<Foreseen> {};

TEST_P(DryRun, ForeseesTheResultAndTouchesNothing) {
  const Foreseen& c = GetParam();
  c.arrange(*this);
  // Both snapshots come after arrange, so that its own changes are not taken for the dry run's.
  // The listing covers folders and links, which file_facts skips.
  const std::vector<std::string> entries = test::tree_listing(dir.path());
  const std::vector<std::string> files = file_facts(dir.path());
  const DeployOutcome outcome = deploy_to_terminals(c.command, kit(), {info()}, {.dry_run = true});
  // Fatal, because the next lines index the first report.
  ASSERT_EQ(outcome.terminals.size(), 1u);
  EXPECT_EQ(outcome.terminals[0].result, c.result) << outcome.terminals[0].reason.english();
  EXPECT_EQ(outcome.terminals[0].reason.code(), c.code) << outcome.terminals[0].reason.english();
  EXPECT_EQ(test::tree_listing(dir.path()), entries);
  EXPECT_EQ(file_facts(dir.path()), files);
}

// An install killed after its first two renames, of a newer kit.
void killed_install(InstallPlan& plan) {
  // Written before plan.kit() prepares the kit, so the interrupted install carries the newer bytes
  // while the terminal started out with the copies from SetUp.
  test::write_bytes(plan.program() / "Alpha.ex5", "newer Alpha.ex5");
  test::leave_killed_install(plan.terminal(), plan.kit(), 2);
}

// The cases pair a state with a command and the outcome foreseen. InstallIntoAnEmptyTerminal
// removes only the Experts folder, the other categories stay filled. The journal in
// ADamagedJournal is JSON cut off inside its array, and the lock file in
// AStaleLockFileOfAKilledRun exists but nobody holds it, so it must not count as busy.
INSTANTIATE_TEST_SUITE_P(
    InstallPlan, DryRun,
    ::testing::Values(
        Foreseen{"InstallInPlace", [](InstallPlan&) {}, DeployCommand::Install, TerminalResult::Unchanged, ""},
        Foreseen{"InstallIntoAnEmptyTerminal", [](InstallPlan& plan) { fs::remove_all(plan.terminal() / "MQL5" / "Experts"); },
                 DeployCommand::Install, TerminalResult::Changed, ""},
        Foreseen{"UninstallWhereTheKitIs", [](InstallPlan&) {}, DeployCommand::Uninstall, TerminalResult::Changed, ""},
        Foreseen{"AFolderWhereAKitFileBelongs",
                 [](InstallPlan& plan) {
                   const fs::path tpl = plan.target(Category::Templates, "chart.tpl");
                   // The installed file has to go first, since create_directories cannot make a
                   // folder where a file stands. The inner folder keeps the target from being
                   // empty, so a plain remove could not clear it.
                   fs::remove(tpl);
                   fs::create_directories(tpl / "inside");
                 },
                 DeployCommand::Install, TerminalResult::Failed, "is_a_folder"},
        Foreseen{"AnUnfinishedInstallIsFinishedFirst", killed_install, DeployCommand::Install, TerminalResult::Changed,
                 ""},
        Foreseen{"ADamagedJournal",
                 [](InstallPlan& plan) { test::write_bytes(plan.terminal() / JOURNAL_NAME, "{\"format\": 2, \"steps\": ["); },
                 DeployCommand::Uninstall, TerminalResult::Failed, "journal_refused"},
        Foreseen{"AStaleLockFileOfAKilledRun",
                 [](InstallPlan& plan) { test::write_bytes(plan.terminal() / TERMINAL_LOCK_NAME, ""); },
                 DeployCommand::Install, TerminalResult::Unchanged, ""}),
    [](const ::testing::TestParamInfo<Foreseen>& param) { return std::string(param.param.label); });

TEST_F(InstallPlan, ADryRunForeseesABusyTerminalWithTheRealRunsReason) {
  const TerminalFolder folder = TerminalFolder::open(terminal());
  // Must stay in scope until the real run below is over, as both runs have to meet the held lock.
  // Being declared after the folder, it is also destroyed before it.
  const TerminalLock held(folder);  // another running copy at work
  EXPECT_TRUE(terminal_is_busy(terminal()));
  const TerminalReport foreseen = predict(DeployCommand::Install, info());
  EXPECT_EQ(foreseen.result, TerminalResult::Failed);
  EXPECT_EQ(foreseen.reason.code(), "terminal_busy");

  const DeployOutcome real = deploy_to_terminals(DeployCommand::Install, kit(), {info()});
  ASSERT_EQ(real.terminals.size(), 1u);
  EXPECT_EQ(real.terminals[0].result, TerminalResult::Failed);
  // Compares the whole reason, not just its code, so the dry run must report exactly what the real
  // run does.
  EXPECT_EQ(real.terminals[0].reason, foreseen.reason);
}

TEST_F(InstallPlan, TheBusyProbeMakesNoLockFileAndIgnoresAStaleOne) {
  EXPECT_FALSE(terminal_is_busy(terminal()));
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
  EXPECT_FALSE(terminal_is_busy(dir / "no such terminal"));
  test::write_bytes(terminal() / TERMINAL_LOCK_NAME, "");
  EXPECT_FALSE(terminal_is_busy(terminal()));
  {
    // The inner block ends the lock's life before the last probe, which shows that the terminal is
    // free again once the holder is gone.
    const TerminalFolder folder = TerminalFolder::open(terminal());
    const TerminalLock held(folder);
    EXPECT_TRUE(terminal_is_busy(terminal()));
  }
  EXPECT_FALSE(terminal_is_busy(terminal()));
}

TEST_F(InstallPlan, AnAddedFolderWithoutMql5IsNotFoundAsInTheRealRun) {
  TerminalInfo gone = info();
  // The terminal folder itself stays and only MQL5 goes, which for an added terminal is enough to
  // give NotFound instead of Failed.
  gone.origin = TerminalOrigin::Added;
  fs::remove_all(terminal() / "MQL5");
  const TerminalReport foreseen = predict(DeployCommand::Install, gone);
  const DeployOutcome real = deploy_to_terminals(DeployCommand::Install, kit(), {gone});
  EXPECT_EQ(foreseen.result, TerminalResult::NotFound);
  EXPECT_EQ(foreseen.reason.code(), "added_folder_gone");
  EXPECT_EQ(real.terminals.at(0).result, TerminalResult::NotFound);
  EXPECT_EQ(real.terminals.at(0).reason, foreseen.reason);
  // The real run must not create the missing folder and so turn an unrelated directory into a
  // terminal.
  EXPECT_FALSE(fs::exists(terminal() / "MQL5"));
}

}  // namespace
}  // namespace installer
