// Hearing a command as it works and stopping it: the progress calls in their order with
// every byte counted; a stop asked for at any moment leaves every terminal whole (the one in
// progress finished, or as it was before), the rest untouched and reported Cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/install_unit.h"
#include "deploy/journal.h"
#include "deploy/own_names.h"
#include "deploy/progress_tally.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"
#include "support/time_zone.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

constexpr std::uint64_t MIB = 1024 * 1024;

// Records every call as a line, and may run `at` on each, to act at a chosen moment.
class Recorder final : public DeployProgress {
 public:
  void terminal_started(int index, int count, const TerminalInfo& terminal) override {
    note("start " + std::to_string(index + 1) + "/" + std::to_string(count) + " " + terminal.name);
  }
  void file_started(const fs::path& name, std::uint64_t bytes) override {
    note("file " + path_to_utf8(name) + " " + std::to_string(bytes));
  }
  void bytes_copied(std::uint64_t copied) override { note("bytes " + std::to_string(copied)); }
  void compare_started(const fs::path& name, std::uint64_t bytes) override {
    note("compare " + path_to_utf8(name) + " " + std::to_string(bytes));
  }
  void terminal_done(const TerminalReport& report) override {
    note("done " + report.terminal.name + " " + std::to_string(static_cast<int>(report.result)));
  }

  std::vector<std::string> calls;
  std::function<void(const std::string& call)> at;

 private:
  void note(std::string call) {
    calls.push_back(call);
    if (at) at(calls.back());
  }
};

class ProgressAndCancel : public test::TempDirTest {
 protected:
  fs::path program() const { return dir / "program"; }
  fs::path terminal(const std::string& name) const { return dir / "terminals" / name; }
  TerminalInfo info(const std::string& name) const { return TerminalInfo{path_to_utf8(terminal(name)), name}; }
  std::vector<TerminalInfo> three() const { return {info("T1"), info("T2"), info("T3")}; }

  // A kit of a small expert advisor, an indicator of 2.5 MiB and a template.
  void SetUp() override {
    write_bytes(program() / "A.ex5", "new A");
    write_bytes(program() / "Big.ex5", std::string(2 * MIB + MIB / 2, 'b'));
    write_bytes(program() / "T.tpl", "new T");
    for (const char* name : {"T1", "T2", "T3"}) fs::create_directories(terminal(name) / "MQL5");
    // T2 holds an earlier kit, which a stop must leave as it is.
    write_bytes(terminal("T2") / "MQL5" / "Experts" / "A.ex5", "old A");
    write_bytes(terminal("T2") / "MQL5" / "Profiles" / "Templates" / "T.tpl", "old T");
  }
  Kit kit() const {
    return prepare_kit(program(), {.experts = {"A.ex5"}, .indicators = {"Big.ex5"}, .scripts = {}, .templates = {"T.tpl"}});
  }
  std::vector<std::string> tree(const std::string& name) const { return test::tree_with_contents(terminal(name)); }

  // Runs `command` on the three terminals, setting the stop flag at the first call that
  // `stop_at` picks.
  DeployOutcome run(DeployCommand command, const std::function<bool(const std::string&)>& stop_at) {
    std::atomic<bool> cancel{false};
    recorder.at = [&](const std::string& call) {
      if (stop_at(call)) cancel = true;
    };
    DeployOptions options;
    options.progress = &recorder;
    options.cancel = &cancel;
    return deploy_to_terminals(command, kit(), three(), options);
  }

  static std::vector<TerminalResult> results(const DeployOutcome& outcome) {
    std::vector<TerminalResult> all;
    for (const TerminalReport& report : outcome.terminals) all.push_back(report.result);
    return all;
  }

  Recorder recorder;
};

TEST_F(ProgressAndCancel, EveryTerminalFileAndChunkIsHeardInOrder) {
  const DeployOutcome outcome = run(DeployCommand::Install, [](const std::string&) { return false; });
  ASSERT_EQ(outcome.served(), 3);
  const std::vector<std::string> one_terminal = {
      "file A.ex5 5",          "bytes 5",       "file Big.ex5 2621440", "bytes 1048576", "bytes 2097152",
      "bytes 2621440",         "file T.tpl 5",  "bytes 5"};
  std::vector<std::string> expected;
  for (const char* name : {"T1", "T2", "T3"}) {
    expected.push_back(std::string("start ") + name[1] + "/3 " + name);
    expected.insert(expected.end(), one_terminal.begin(), one_terminal.end());
    expected.push_back(std::string("done ") + name + " 0");  // Changed
  }
  EXPECT_EQ(recorder.calls, expected);
}

struct StopCase {
  const char* name;
  DeployCommand command;
  std::string stop_at;  // the call at which the flag is set
  std::vector<TerminalResult> results;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopMoments : public ProgressAndCancel, public ::testing::WithParamInterface<StopCase> {};

// Wherever the stop comes, every terminal is whole: served with the new kit, or exactly as
// it was before (no folder made, no staged copy, no journal, no lock file left).
TEST_P(StopMoments, LeaveEveryTerminalWhole) {
  const StopCase& c = GetParam();
  if (c.command == DeployCommand::Uninstall) {
    ASSERT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), three()).served(), 3);
  }
  std::vector<std::vector<std::string>> before;
  for (const char* name : {"T1", "T2", "T3"}) before.push_back(tree(name));
  const DeployOutcome outcome = run(c.command, [&](const std::string& call) { return call == c.stop_at; });

  EXPECT_EQ(results(outcome), c.results);
  const std::vector<std::string> new_kit = {"MQL5/", "MQL5/Experts/", "MQL5/Experts/A.ex5 = new A",
                                            "MQL5/Indicators/", "MQL5/Indicators/Big.ex5 = " + std::string(2 * MIB + MIB / 2, 'b'),
                                            "MQL5/Profiles/", "MQL5/Profiles/Templates/", "MQL5/Profiles/Templates/T.tpl = new T",
                                            "MQL5/Scripts/"};
  const std::vector<std::string> no_kit = {"MQL5/", "MQL5/Experts/", "MQL5/Indicators/", "MQL5/Profiles/",
                                           "MQL5/Profiles/Templates/", "MQL5/Scripts/"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string name = "T" + std::to_string(i + 1);
    SCOPED_TRACE(name);
    if (outcome.terminals[i].result == TerminalResult::Cancelled) {
      EXPECT_EQ(tree(name), before[i]);
    } else if (c.command == DeployCommand::Install) {
      EXPECT_EQ(tree(name), new_kit);
    } else {
      EXPECT_EQ(tree(name), no_kit);
    }
  }
}

const std::string kSecondTerminal = "start 2/3 T2";
INSTANTIATE_TEST_SUITE_P(
    Install, StopMoments,
    ::testing::Values(
        // Before any terminal began: nothing is touched anywhere.
        StopCase{"BeforeTheFirst", DeployCommand::Install, "start 1/3 T1",
                 {TerminalResult::Cancelled, TerminalResult::Cancelled, TerminalResult::Cancelled}},
        // As T2 begins: its folders are not even made.
        StopCase{"AsTheSecondBegins", DeployCommand::Install, kSecondTerminal,
                 {TerminalResult::Changed, TerminalResult::Cancelled, TerminalResult::Cancelled}},
        // In the middle of T1's big copy: its staged copies are discarded, its folders removed.
        StopCase{"MidCopy", DeployCommand::Install, "bytes 1048576",
                 {TerminalResult::Cancelled, TerminalResult::Cancelled, TerminalResult::Cancelled}},
        // As T1's last copy starts: heard after its last chunk, still before the journal.
        StopCase{"AtTheLastCopy", DeployCommand::Install, "file T.tpl 5",
                 {TerminalResult::Cancelled, TerminalResult::Cancelled, TerminalResult::Cancelled}},
        // Once T2 is done: T2 keeps the new kit, T3 is never begun.
        StopCase{"AfterTheSecond", DeployCommand::Install, "done T2 0",
                 {TerminalResult::Changed, TerminalResult::Changed, TerminalResult::Cancelled}},
        // An uninstall stops between terminals only: T1 is emptied whole.
        StopCase{"UninstallAsTheFirstBegins", DeployCommand::Uninstall, "start 1/3 T1",
                 {TerminalResult::Changed, TerminalResult::Cancelled, TerminalResult::Cancelled}}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

TEST_F(ProgressAndCancel, AStopInTheSecondTerminalsCopiesLeavesItsEarlierKitAndNoTrace) {
  // The first chunk of T2's big copy: T1 is served already (its chunk came before).
  int big_chunks = 0;
  const DeployOutcome outcome = run(DeployCommand::Install, [&](const std::string& call) {
    return call == "bytes 1048576" && ++big_chunks == 2;
  });
  EXPECT_EQ(results(outcome),
            (std::vector<TerminalResult>{TerminalResult::Changed, TerminalResult::Cancelled, TerminalResult::Cancelled}));
  EXPECT_EQ(tree("T2"), (std::vector<std::string>{"MQL5/", "MQL5/Experts/", "MQL5/Experts/A.ex5 = old A",
                                                  "MQL5/Profiles/", "MQL5/Profiles/Templates/",
                                                  "MQL5/Profiles/Templates/T.tpl = old T"}));
  // The calls stop with T2's: T3 is reported, never begun.
  EXPECT_EQ(recorder.calls.back(), "done T3 4");  // Cancelled
  EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "start 3/3 T3"), 0);
}

// The last moment to stop: every copy staged and the journal written, nothing in place yet.
// The unit undoes itself from the journal, as a failure there would be undone.
TEST_F(ProgressAndCancel, AStopOnceTheJournalIsWrittenPutsTheEarlierKitBack) {
  const auto before = tree("T2");
  std::atomic<bool> cancel{false};
  {
    TerminalSession session(TerminalFolder::open(terminal("T2")), kit(), TerminalSession::Purpose::Install);
    InstallUnit unit(session, nullptr, &cancel);
    for (const Category category : ALL_CATEGORIES) unit.ensure_folder(category);
    for (const KitFile& file : kit().files) unit.stage(file);
    cancel = true;
    EXPECT_THROW(unit.put_in_place(), CommandCancelled);
  }
  EXPECT_EQ(tree("T2"), before);
  EXPECT_FALSE(fs::exists(terminal("T2") / JOURNAL_NAME));
}

TEST_F(ProgressAndCancel, WhatPuttingRightAnInterruptedInstallDidIsReportedWithTheStop) {
  const test::TimeZone zone("XYZ-2");  // the time shown is local, with its offset
  // The journal of a run killed before it staged anything: the next run finishes it first.
  {
    const TerminalFolder folder = TerminalFolder::open(terminal("T1"));
    Journal journal;
    journal.token = new_run_token();
    journal.process_id = 99999999;
    journal.started = "2026-12-15 10:00:00 UTC";
    write_journal(folder, journal);
  }
  const DeployOutcome outcome = run(DeployCommand::Install, [](const std::string& call) { return call == "file A.ex5 5"; });
  EXPECT_EQ(outcome.terminals[0].result, TerminalResult::Cancelled);
  EXPECT_EQ(outcome.terminals[0].recovered.english(), "finished the install interrupted at 2026-12-15 12:00:00 +02:00");
  EXPECT_FALSE(fs::exists(terminal("T1") / JOURNAL_NAME));
}

TerminalReport done(const TerminalInfo& terminal, TerminalResult result) {
  TerminalReport report;
  report.terminal = terminal;
  report.result = result;
  return report;
}

TEST(ProgressTallyTest, TheShareMovesWithTheBytesAndATerminalAtATime) {
  ProgressTally install(1000);
  const TerminalInfo terminal{"/t", "T"};
  EXPECT_EQ(install.snapshot().fraction, 0);
  install.terminal_started(0, 2, terminal);
  install.file_started("A.ex5", 600);
  install.bytes_copied(300);
  EXPECT_DOUBLE_EQ(install.snapshot().fraction, 0.15);  // 300 of 2000
  install.file_started("B.ex5", 400);
  install.bytes_copied(400);
  EXPECT_DOUBLE_EQ(install.snapshot().fraction, 0.5);
  EXPECT_EQ(install.snapshot().file, fs::path("B.ex5"));
  install.terminal_done(done(terminal, TerminalResult::Changed));
  EXPECT_DOUBLE_EQ(install.snapshot().fraction, 0.5);
  EXPECT_TRUE(install.snapshot().file.empty());
  // A terminal never begun (cancelled) moves nothing.
  install.terminal_done(done(terminal, TerminalResult::Cancelled));
  EXPECT_DOUBLE_EQ(install.snapshot().fraction, 0.5);

  ProgressTally uninstall(0);
  uninstall.terminal_started(0, 4, terminal);
  EXPECT_DOUBLE_EQ(uninstall.snapshot().fraction, 0);
  uninstall.terminal_done(done(terminal, TerminalResult::Changed));
  EXPECT_DOUBLE_EQ(uninstall.snapshot().fraction, 0.25);
  EXPECT_EQ(uninstall.snapshot().index, 0);
  EXPECT_EQ(uninstall.snapshot().count, 4);
}

}  // namespace
}  // namespace installer
