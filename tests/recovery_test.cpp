// Recovery from an install broken off by a kill or a power cut: reading a status changes
// nothing; the next install, uninstall or --recover finishes or undoes the install, acting
// only on files whose identity matches the journal, in the folders it recorded; a journal
// that cannot be trusted is refused with advice; a terminal held by a running copy is busy.
#include "deploy/recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "deploy/category_folders.h"
#include "deploy/deploy.h"
#include "deploy/install_plan.h"
#include "deploy/install_status.h"
#include "deploy/journal.h"
#include "deploy/own_names.h"
#include "deploy/terminal_lock.h"
#include "recovery_fixture.h"
#include "support/time_zone.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/child_process.h"
#include "support/killed_install.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::on_windows;
using test::read_bytes;
using test::write_bytes;

// ---------------------------------------------------------------------------------------
// Reading changes nothing

TEST_F(Recovery, AStatusReadAfterAKillChangesNothingAtAnyMoment) {
  const test::TimeZone zone("XYZ-2");  // the time shown is local, with its offset
  for (int renames = 0; renames <= kAllRenames; ++renames) {
    SCOPED_TRACE(renames);
    leave_killed_install(renames);
    const auto before = everything();
    const InstallStatus shown = status();
    EXPECT_EQ(shown.state, InstallState::Interrupted);
    EXPECT_EQ(shown.reason.code(), "recovery_will_complete") << shown.reason.english();
    EXPECT_EQ(shown.reason.english(),
              "INSTALL FILES and UNINSTALL FILES will first finish the install interrupted at 2026-12-15 12:00:00 +02:00.");
    EXPECT_EQ(plan_recovery(terminal(), kit()).action, RecoveryPlan::Action::Complete);
    EXPECT_EQ(everything(), before);
    // And the next install finishes it, says so, and leaves nothing of the killed run.
    const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
    ASSERT_EQ(outcome.served(), 1) << outcome.terminals[0].reason.english();
    EXPECT_EQ(outcome.terminals[0].recovered.english(), "finished the install interrupted at 2026-12-15 12:00:00 +02:00");
    EXPECT_EQ(kit_files(), kNewKit);
    EXPECT_EQ(test::tree_listing(experts()), (std::vector<std::string>{"A.ex5", "B.ex5"}));
    EXPECT_EQ(test::tree_listing(templates()), std::vector<std::string>{"T.tpl"});
    EXPECT_FALSE(fs::exists(terminal() / JOURNAL_NAME));
    EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
    // The earlier kit again, for the next moment.
    write_bytes(experts() / "A.ex5", "old A");
    write_bytes(experts() / "B.ex5", "old B");
    write_bytes(templates() / "T.tpl", "old T");
  }
}

TEST_F(Recovery, ANewCopyCutShortByAPowerCutIsUndoneToTheEarlierKit) {
  const std::string token = leave_killed_install(2);
  // The staged copy of B lost its content (written, never synced).
  const fs::path staged_b = experts() / own_temporary_name("B.ex5", token, 3);
  fs::resize_file(staged_b, 2);
  EXPECT_EQ(status().reason.code(), "recovery_will_roll_back") << status().reason.english();

  const RecoveryResult recovered = recover_terminal(terminal(), kit());

  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::RolledBack) << recovered.reason.english();
  EXPECT_EQ(recovered.told().english(), "put the earlier kit back");
  EXPECT_EQ(kit_files(), kEarlierKit);
  EXPECT_EQ(test::tree_listing(experts()), (std::vector<std::string>{"A.ex5", "B.ex5"}));
  EXPECT_FALSE(fs::exists(terminal() / JOURNAL_NAME));
}

TEST_F(Recovery, AnUndoMarkedBegunIsSeenByTheStatusAndTheCheckAsByTheRun) {
  leave_killed_install(3);
  fs::rename(terminal() / JOURNAL_NAME, terminal() / JOURNAL_UNDO_NAME);  // as mark_rolling_back leaves it
  const auto before = everything();
  EXPECT_EQ(status().state, InstallState::Interrupted);
  const TerminalReport predicted =
      predict_terminal(DeployCommand::Install, kit(), TerminalInfo{path_to_utf8(terminal()), "T"}, DeployOptions{});
  EXPECT_FALSE(predicted.recovered.english().empty());
  EXPECT_EQ(plan_recovery(terminal(), kit()).action, RecoveryPlan::Action::RollBack);
  EXPECT_EQ(everything(), before);

  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::RolledBack) << recovered.reason.english();
  EXPECT_EQ(kit_files(), kEarlierKit);
  EXPECT_NE(status().state, InstallState::Interrupted);
  EXPECT_FALSE(fs::exists(terminal() / JOURNAL_UNDO_NAME));
}

TEST_F(Recovery, AnUndoRemovesTheFoldersTheKilledInstallMade) {
  fs::remove(terminal() / "MQL5" / "Scripts");
  const std::string token = leave_killed_install(2);  // it made Scripts, empty
  ASSERT_TRUE(fs::is_directory(terminal() / "MQL5" / "Scripts"));
  fs::resize_file(experts() / own_temporary_name("B.ex5", token, 3), 1);  // so it is undone
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::RolledBack) << recovered.reason.english();
  EXPECT_EQ(kit_files(), kEarlierKit);
  EXPECT_FALSE(fs::exists(terminal() / "MQL5" / "Scripts"));
  EXPECT_TRUE(fs::is_directory(terminal() / "MQL5" / "Indicators"));  // not its own making: kept
}

// ---------------------------------------------------------------------------------------
// Only its own work: what the user changed after the kill is left as it is

TEST_F(Recovery, ANewerBuildDroppedInAfterTheCommitIsNeverDeleted) {
  // Killed after every rename, before the journal went: then the user drops in a newer build.
  leave_killed_install(kAllRenames);
  write_bytes(experts() / "B.ex5", "the user's newer B");
  const auto before = everything();

  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Interrupted);
  EXPECT_EQ(everything(), before);  // a read changes nothing
  EXPECT_NE(shown.reason.english().find(path_to_utf8(experts() / "B.ex5")), std::string::npos) << shown.reason.english();

  // Neither finished nor undone: nothing at all is changed, and the reason says why.
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::Refused);
  EXPECT_EQ(everything(), before);
  // The reason names where the earlier B is kept and how to clear the terminal.
  EXPECT_NE(recovered.reason.english().find("the earlier copy is kept in"), std::string::npos) << recovered.reason.english();
  EXPECT_NE(recovered.reason.english().find(path_to_utf8(terminal() / JOURNAL_NAME)), std::string::npos);
  EXPECT_TRUE(fs::exists(terminal() / JOURNAL_NAME));
  // Installs stay refused with the same advice until the user has sorted it out.
  const DeployOutcome refused = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(refused.served(), 0);
  EXPECT_EQ(read_bytes(experts() / "B.ex5"), "the user's newer B");
}

TEST_F(Recovery, AUsersRebuildAtAPlacedTargetSurvivesReadsAndTheNextInstall) {
  leave_killed_install(3);  // A set aside and replaced, B set aside
  write_bytes(experts() / "A.ex5", "the user's own rebuild");
  const auto before = everything();
  status();
  plan_recovery(terminal(), kit());
  EXPECT_EQ(everything(), before);

  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(outcome.served(), 0);
  EXPECT_EQ(read_bytes(experts() / "A.ex5"), "the user's own rebuild");
}

TEST_F(Recovery, AFolderSwappedForALinkAfterTheKillIsNeverActedIn) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  leave_killed_install(3);
  // Experts moves away; a link to another folder holding the same names takes its place.
  fs::rename(experts(), dir / "moved");
  fs::create_directories(dir / "other");
  for (const auto& entry : fs::directory_iterator(dir / "moved")) fs::copy_file(entry.path(), dir / "other" / entry.path().filename());
  fs::create_directory_symlink(dir / "other", experts());
  const auto before = everything();

  EXPECT_EQ(status().state, InstallState::Interrupted);
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::Refused);
  EXPECT_NE(recovered.reason.english().find("not the one the install worked in"), std::string::npos)
      << recovered.reason.english();
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Uninstall, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(outcome.served(), 0);
  EXPECT_EQ(everything(), before);
}

// ---------------------------------------------------------------------------------------
// A journal obeyed only as far as it proves: its own files, recorded earlier copies, kit names

// The journal of the killed run, changed by `edit` and written back.
void edit_journal(const fs::path& terminal_dir, const std::function<void(Journal&, const TerminalFolder&)>& edit) {
  const TerminalFolder terminal = TerminalFolder::open(terminal_dir);
  JournalRead read = read_journal(terminal);
  ASSERT_EQ(read.outcome, JournalRead::Outcome::Read) << read.reason.english();
  CategoryFolders folders(terminal);
  edit(read.journal, *folders.open(Category::Experts, false));
  write_journal(terminal, read.journal);
}

TEST_F(Recovery, ASetAsideEarlierCopyRecordedAsAPlaceholderIsKeptAndNoFalseClaimIsMade) {
  const std::string token = leave_killed_install(kAllRenames);
  const fs::path aside_a = experts() / own_temporary_name("A.ex5", token, 2);
  ASSERT_EQ(read_bytes(aside_a), "old A");
  // The step of A says nothing was there before and takes the earlier copy for its placeholder.
  edit_journal(terminal(), [&](Journal& journal, const TerminalFolder& experts_folder) {
    JournalStep& step = journal.steps.front();
    step.earlier.reset();
    step.placeholder = experts_folder.examine(step.aside).identity;
    step.new_copy.size += 1;  // and the new copy in place is not the one recorded
    journal.rolling_back = false;
  });
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::Refused) << recovered.told().english();
  EXPECT_EQ(read_bytes(aside_a), "old A");
}

TEST_F(Recovery, AStepAtANameNoKitListsIsRefusedAndTheFileThereKept) {
  write_bytes(experts() / "my_notes.ex5", "the user's notes");
  const std::string token = leave_killed_install(0);
  edit_journal(terminal(), [&](Journal& journal, const TerminalFolder& experts_folder) {
    JournalStep step{Category::Experts, "my_notes.ex5", own_temporary_name("my_notes.ex5", token, 90),
                     own_temporary_name("my_notes.ex5", token, 91), experts_folder.examine("my_notes.ex5").identity,
                     std::nullopt, {}};
    step.placeholder = experts_folder.create_empty(step.aside);
    journal.steps.push_back(step);
  });
  // Undone: the new copy of the step at my_notes.ex5 would be removed.
  fs::resize_file(experts() / own_temporary_name("B.ex5", token, 3), 1);
  const InstallStatus shown = status();
  EXPECT_NE(shown.reason.english().find("is not a file the kit beside the program lists"), std::string::npos)
      << shown.reason.english();
  EXPECT_EQ(recover_terminal(terminal(), kit()).outcome, RecoveryResult::Outcome::Refused);
  EXPECT_EQ(read_bytes(experts() / "my_notes.ex5"), "the user's notes");
}

// A staged new copy that is no longer the program's own, though its file id, size and time
// are still those recorded.
struct NotOwnCase {
  const char* label;
  bool needs_root;
  void (*make)(const fs::path& staged, const fs::path& scratch);
};

void PrintTo(const NotOwnCase& c, std::ostream* out) { *out << c.label; }

class NotItsOwn : public Recovery, public ::testing::WithParamInterface<NotOwnCase> {};

TEST_P(NotItsOwn, IsNeverPutInPlaceNorDeletedAndNothingFalseIsClaimed) {
  if (GetParam().needs_root && !running_elevated()) GTEST_SKIP() << "making a file of another account needs root";
  const std::string token = leave_killed_install(3);  // A in place, B set aside, B's copy staged
  const fs::path staged_b = experts() / own_temporary_name("B.ex5", token, 3);
  const fs::path staged_t = templates() / own_temporary_name("T.tpl", token, 5);
  for (const fs::path& staged : {staged_b, staged_t}) GetParam().make(staged, dir / "links");
  const RecoveryResult recovered = recover_terminal(terminal(), kit());
  // Never "finished" with files not its own in place: the earlier kit is back, as it says, and
  // the files it could not prove its own are kept.
  EXPECT_EQ(recovered.outcome, RecoveryResult::Outcome::RolledBack) << recovered.told().english();
  EXPECT_EQ(kit_files(), kEarlierKit);
  EXPECT_EQ(read_bytes(staged_b), "new B, longer");
  EXPECT_EQ(read_bytes(staged_t), "new T");
}

std::vector<NotOwnCase> not_own_cases() {
  std::vector<NotOwnCase> cases = {
      {"HardLinkedElsewhere", false,
       [](const fs::path& staged, const fs::path& scratch) {
         fs::create_directories(scratch);
         fs::create_hard_link(staged, scratch / staged.filename());
       }},
  };
  if (!on_windows()) {  // an owner changed by POSIX calls
    cases.insert(cases.begin(), {"OfAnotherAccount", true, [](const fs::path& staged, const fs::path&) {
                                   ASSERT_TRUE(test::give_to_nobody(staged));  // owner only: same inode, size, time
                                 }});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, NotItsOwn, ::testing::ValuesIn(not_own_cases()),
    [](const ::testing::TestParamInfo<NotOwnCase>& param) { return std::string(param.param.label); });

// ---------------------------------------------------------------------------------------
// A full disk stops neither an uninstall nor an undo: they write nothing

TEST_F(Recovery, AFullDiskStopsNeitherAnUninstallNorAnUndo) {
  RUN_ON_SMALL_DISK(run, terminal(), "256k", [&] {
    SetUp();  // the earlier kit again, on the small disk
    std::string report;
    // An undo: a new copy cut short, so the install is put back.
    const std::string token = leave_killed_install(3);
    fs::resize_file(experts() / own_temporary_name("B.ex5", token, 3), 1);
    test::fill_up(terminal());
    const RecoveryResult recovered = recover_terminal(terminal(), kit());
    report += "undo: " + recovered.told().english() + "\n";
    report += std::string("earlier kit: ") + (kit_files() == kEarlierKit ? "back" : "not back") + "\n";
    // An uninstall, with a killed run's lock file left: nothing is written into it.
    write_bytes(terminal() / TERMINAL_LOCK_NAME, lock_file_content(new_run_token()));
    const DeployOutcome outcome =
        deploy_to_terminals(DeployCommand::Uninstall, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
    report += "uninstall: " + std::string(outcome.served() == 1 ? "served" : outcome.terminals[0].reason.english()) + "\n";
    report += "left: ";
    for (const std::string& entry : test::tree_listing(terminal())) report += entry + " ";
    return report;
  });
  EXPECT_EQ(run.text, "undo: put the earlier kit back\n"
                      "earlier kit: back\n"
                      "uninstall: served\n"
                      "left: MQL5/ MQL5/Experts/ MQL5/Indicators/ MQL5/Profiles/ MQL5/Profiles/Templates/ MQL5/Scripts/ filler ");
}

// ---------------------------------------------------------------------------------------
// The journal's writer and reader share one cap

TEST_F(Recovery, AKitWhoseJournalWouldBeRefusedIsRefusedBeforeAnythingIsTouched) {
  FileLists many;
  for (int i = 0; i < 1100; ++i) {
    std::string name = std::to_string(i) + std::string(250, 'n');
    name.resize(250);
    many.experts.push_back(name + ".ex5");
    write_bytes(program() / (name + ".ex5"), "x");
  }
  const Kit big = prepare_kit(program(), many);
  ASSERT_TRUE(big.missing.empty());
  EXPECT_FALSE(journal_would_fit(big.files));
  EXPECT_TRUE(journal_would_fit(kit().files));
  const auto before = everything();
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, big, {TerminalInfo{path_to_utf8(terminal()), "T"}});
  ASSERT_EQ(outcome.served(), 0);
  EXPECT_EQ(outcome.terminals[0].reason.code(), "journal_too_large") << outcome.terminals[0].reason.english();
  EXPECT_EQ(everything(), before);
}

// ---------------------------------------------------------------------------------------
// Strays: only files that carry the run's token, of this account

TEST_F(Recovery, OnlyTheKilledRunsOwnFilesAreRemovedWhateverTheirNames) {
  // Killed after staging, before its journal: its staged copies are the only trace.
  const std::string token = new_run_token();
  const std::string other = new_run_token();
  write_bytes(experts() / own_temporary_name("A.ex5", token, 1), "staged");
  write_bytes(templates() / own_temporary_name("T.tpl", token, 5), "staged");
  write_bytes(terminal() / own_temporary_name(JOURNAL_NAME, token, 0), "half a journal");
  const std::vector<std::string> users = {".notes.txt.99999.1.part", ".A.ex5." + other + ".1.part", ".A.ex5.4242.1.part",
                                          "A.ex5." + token + ".1.part", ".A.ex5." + token + ".x.part"};
  for (const std::string& name : users) write_bytes(experts() / name, "the user's");
  write_bytes(terminal() / TERMINAL_LOCK_NAME, lock_file_content(token));
  const auto before = everything();

  EXPECT_EQ(status().state, InstallState::UpdateAvailable);
  EXPECT_EQ(everything(), before);  // a read removes nothing, not even the run's own files

  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Uninstall, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  ASSERT_EQ(outcome.served(), 1) << outcome.terminals[0].reason.english();
  std::vector<std::string> expected = users;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::tree_listing(experts()), expected);
  EXPECT_EQ(test::tree_listing(templates()), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(terminal() / own_temporary_name(JOURNAL_NAME, token, 0)));
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
}

// ---------------------------------------------------------------------------------------
// Journals that cannot be trusted: refused, untouched, with advice

struct RefusedCase {
  const char* label;
  std::string text;     // the journal's bytes
  const char* because;  // part of the reason given
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class RefusedJournal : public Recovery, public ::testing::WithParamInterface<RefusedCase> {};

const std::string kToken(32, 'c');
std::string journal_with_step(const std::string& category, const std::string& name, const std::string& staged) {
  const std::string id = R"({"file": 2, "file_high": 0, "size": 3, "modified": 4, "born": 0})";
  return R"({"format": 3, "token": ")" + kToken + R"(", "process_id": 1, "started": "x", "started_at": 0,
            "stable_ids": true, "folders": [{"category": "experts", "id": )" + id + R"(}], "created": [],
            "steps": [{"category": ")" + category + R"(", "name": ")" + name + R"(", "staged": ")" + staged +
         R"(", "aside": ".A.ex5.)" + kToken + R"(.2.part", "new": )" + id + R"(, "earlier": null, "placeholder": )" + id + "}]}";
}

TEST_P(RefusedJournal, ShowsInterruptedWithTheReasonAndAdviceAndTouchesNothing) {
  write_bytes(dir / "outside.ex5", "old");  // what a journal naming a file outside would act on
  write_bytes(terminal() / JOURNAL_NAME, GetParam().text);
  const auto before = everything();

  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Interrupted);
  const std::string reason = shown.reason.english();
  EXPECT_EQ(shown.reason.code(), "journal_refused");
  EXPECT_NE(reason.find(GetParam().because), std::string::npos) << reason;
  EXPECT_NE(reason.find(path_to_utf8(terminal() / JOURNAL_NAME)), std::string::npos) << reason;
  EXPECT_NE(reason.find("then delete the journal to use this terminal again"), std::string::npos) << reason;
  // The install and --recover refuse that terminal with the same words.
  const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit(), {TerminalInfo{path_to_utf8(terminal()), "T"}});
  EXPECT_EQ(outcome.terminals[0].reason.english(), reason);
  EXPECT_EQ(recover_terminal(terminal(), kit()).reason.english(), reason);
  EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, RefusedJournal,
    ::testing::Values(
        RefusedCase{"Empty", "", "it holds nothing"}, RefusedCase{"OnlyWhiteSpace", " \n", "it holds nothing"},
        RefusedCase{"CutShort", R"({"format": 3, "steps": [{"category": "exp)", "it is damaged"},
        RefusedCase{"NotAnObject", "[1, 2]", "it is damaged"},
        // Today's journals of the earlier version record sizes only: refused, not guessed at.
        RefusedCase{"EarlierFormat",
                    R"({"format": 1, "rolling_back": false, "steps": [{"target": "MQL5/Experts/A.ex5", "staged": ".A.ex5.1.0.part", "aside": ".A.ex5.1.1.part", "size": 5, "earlier_size": 5}]})",
                    "written by an older version"},
        // A journal of the format that recorded device numbers: refused as older, with advice.
        RefusedCase{"FormatWithDeviceNumbers", R"({"format": 2, "token": "x", "steps": []})", "written by an older version"},
        RefusedCase{"WrongTypes", R"({"format": 3, "token": 3})", "it is damaged"},
        RefusedCase{"NameClimbsOut", journal_with_step("experts", "../../../outside.ex5", ".A.ex5." + kToken + ".1.part"),
                    "outside the terminal's category folders"},
        RefusedCase{"UnknownCategory", journal_with_step("config", "A.ex5", ".A.ex5." + kToken + ".1.part"),
                    "outside the terminal's category folders"},
        RefusedCase{"StagedIsAUsersFile", journal_with_step("experts", "A.ex5", "B.ex5"), "not one of its own"},
        RefusedCase{"StagedOfAnotherRun", journal_with_step("experts", "A.ex5", ".A.ex5." + std::string(32, 'd') + ".1.part"),
                    "not one of its own"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.label); });

// ---------------------------------------------------------------------------------------
// One running copy at a time

// ---------------------------------------------------------------------------------------
// Links: followed in the terminal's folders, never at a target

TEST_F(Recovery, ALinkedCategoryFolderIsServedAndALinkAtATargetIsReplacedNotFollowed) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  fs::remove_all(experts());
  write_bytes(dir / "shared" / "Other.ex5", "kept");
  write_bytes(dir / "victim.ex5", "victim");
  fs::create_directory_symlink(dir / "shared", experts());  // shared between terminals on purpose
  fs::create_symlink(dir / "victim.ex5", dir / "shared" / "A.ex5");

  const TerminalInfo info{path_to_utf8(terminal()), "T"};
  ASSERT_EQ(deploy_to_terminals(DeployCommand::Install, kit(), {info}).served(), 1);
  EXPECT_TRUE(fs::is_symlink(experts()));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "shared" / "A.ex5")));
  EXPECT_EQ(read_bytes(dir / "shared" / "A.ex5"), "new A");
  EXPECT_EQ(read_bytes(dir / "victim.ex5"), "victim");
  EXPECT_EQ(status().state, InstallState::Installed);

  ASSERT_EQ(deploy_to_terminals(DeployCommand::Uninstall, kit(), {info}).served(), 1);
  EXPECT_EQ(test::tree_listing(dir / "shared"), std::vector<std::string>{"Other.ex5"});
  EXPECT_TRUE(fs::is_symlink(experts()));
}

}  // namespace
}  // namespace installer
