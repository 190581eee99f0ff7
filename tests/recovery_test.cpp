// The recovery journal, the terminal lock and the recovery at the next touch: what an
// install broken off by a kill or a power cut leaves is completed or undone, a journal that
// cannot be trusted is refused and acted on in no way, and a terminal held by another
// running copy of the program is left alone.
#include "deploy/recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/journal.h"
#include "deploy/terminal_lock.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::on_windows;
using test::read_bytes;
using test::tree_listing;
using test::write_bytes;

// Temporary names of a process that surely is not running (beyond every pid limit).
constexpr const char* GONE = "99999999";
std::string temporary(const std::string& name, int n) { return "." + name + "." + GONE + "." + std::to_string(n) + ".part"; }

const FileLists kLists{.experts = {"A.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};

class Recovery : public test::TempDirTest {
 protected:
  fs::path terminal() const { return dir / "T"; }
  fs::path experts() const { return terminal() / "MQL5" / "Experts"; }
  fs::path program() const { return dir / "program"; }

  void SetUp() override {
    write_bytes(program() / "A.ex5", "new!");
    for (const char* folder : {"Experts", "Indicators", "Scripts", "Profiles/Templates"})
      fs::create_directories(terminal() / "MQL5" / path_from_utf8(folder));
  }

  // Every entry below the temporary folder with the bytes of each file (the lock file, which
  // its holder may keep from being read, by its name only).
  std::vector<std::string> everything() const { return test::tree_with_contents(dir.path(), {TERMINAL_LOCK_NAME}); }

  InstallStatus status() const {
    return kit_status(prepare_kit(program(), kLists), terminal());
  }

  // The failure text of an install into the terminal; empty when it succeeds.
  std::string install_failure() const {
    try {
      install_files(program(), path_to_utf8(terminal()), kLists);
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return std::string();
  }

  // A journal with one step for MQL5/Experts/A.ex5.
  void write_one_step_journal(std::optional<std::uintmax_t> earlier_size, bool rolling_back = false,
                              std::uintmax_t size = 4) const {
    Journal journal;
    journal.rolling_back = rolling_back;
    journal.steps.push_back(JournalStep{fs::path("MQL5") / "Experts" / "A.ex5", path_from_utf8(temporary("A.ex5", 0)),
                                        path_from_utf8(temporary("A.ex5", 1)), size, earlier_size});
    write_journal(terminal(), journal);
  }
};

// ---------------------------------------------------------------------------------------
// Journals that cannot be trusted

struct RefusedCase {
  const char* label;
  const char* text;     // the journal's bytes
  const char* because;  // part of the reason given
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class RefusedJournal : public Recovery, public ::testing::WithParamInterface<RefusedCase> {};

std::string one_step(const std::string& target, const std::string& staged, const std::string& aside) {
  return R"({"format": 1, "rolling_back": true, "steps": [{"target": ")" + target + R"(", "staged": ")" + staged +
         R"(", "aside": ")" + aside + R"(", "size": 4, "earlier_size": 3}]})";
}

TEST_P(RefusedJournal, ShowsInterruptedWithTheReasonAndTouchesNothing) {
  write_bytes(experts() / "A.ex5", "old");
  write_bytes(dir / "outside.ex5", "old");  // what a journal naming a file outside would act on
  write_bytes(experts() / path_from_utf8(temporary("A.ex5", 1)), "old");
  write_bytes(terminal() / JOURNAL_NAME, GetParam().text);
  const auto before = everything();

  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Interrupted);
  EXPECT_EQ(status_message(shown).english(), "Interrupted");
  EXPECT_NE(shown.reason.english().find(GetParam().because), std::string::npos) << shown.reason.english();
  EXPECT_NE(shown.reason.english().find(path_to_utf8(terminal() / JOURNAL_NAME)), std::string::npos) << shown.reason.english();
  EXPECT_EQ(install_failure(), shown.reason.english());  // the install refuses that terminal with the same words
  EXPECT_EQ(everything(), before);
}

const std::string kOutsideTarget = one_step("MQL5/Experts/../../../outside.ex5", temporary("A.ex5", 0), temporary("A.ex5", 1));
const std::string kRootTarget = one_step(on_windows() ? "C:/outside.ex5" : "/outside.ex5", temporary("A.ex5", 0),
                                         temporary("A.ex5", 1));
const std::string kTerminalFile = one_step("origin.txt", temporary("origin.txt", 0), temporary("origin.txt", 1));
const std::string kUserFileAside = one_step("MQL5/Experts/A.ex5", temporary("A.ex5", 0), "B.ex5");
const std::string kClimbingAside = one_step("MQL5/Experts/A.ex5", temporary("A.ex5", 0), "../../../" + temporary("A.ex5", 1));

INSTANTIATE_TEST_SUITE_P(
    Journal, RefusedJournal,
    ::testing::Values(RefusedCase{"Empty", "", "it is empty"},
                      RefusedCase{"OnlyWhiteSpace", " \n", "it is empty"},
                      RefusedCase{"CutShort", R"({"format": 1, "steps": [{"target": "MQL5/Exp)", "damaged"},
                      RefusedCase{"NotAnObject", "[1, 2]", "damaged"},
                      RefusedCase{"WrongTypes", R"({"format": "one", "steps": 3})", "damaged"},
                      RefusedCase{"TargetClimbsOut", kOutsideTarget.c_str(), "outside the terminal"},
                      RefusedCase{"TargetFromTheRoot", kRootTarget.c_str(), "outside the terminal"},
                      RefusedCase{"TargetNotInACategoryFolder", kTerminalFile.c_str(), "outside the terminal"},
                      RefusedCase{"AsideIsAUsersFile", kUserFileAside.c_str(), "not one of its own"},
                      RefusedCase{"AsideClimbsOut", kClimbingAside.c_str(), "not one of its own"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.label); });

// ---------------------------------------------------------------------------------------
// Finishing an interrupted install: complete when every new copy is whole, else undo

struct StateCase {
  const char* label;
  std::vector<std::string> files;  // in MQL5/Experts: "name = bytes", with S and P for the staged and aside names
  std::optional<std::uintmax_t> earlier_size;
  bool rolling_back;
  std::vector<std::string> after;  // MQL5/Experts afterwards
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.label; }

class InterruptedInstall : public Recovery, public ::testing::WithParamInterface<StateCase> {};

TEST_P(InterruptedInstall, EndsWithTheWholeNewOrEarlierCopyAndNothingElse) {
  for (const std::string& file : GetParam().files) {
    const std::size_t equals = file.find(" = ");
    std::string name = file.substr(0, equals);
    if (name == "S") name = temporary("A.ex5", 0);
    if (name == "P") name = temporary("A.ex5", 1);
    write_bytes(experts() / path_from_utf8(name), file.substr(equals + 3));
  }
  write_one_step_journal(GetParam().earlier_size, GetParam().rolling_back);

  EXPECT_NE(status().state, InstallState::Interrupted) << status().reason.english();

  EXPECT_EQ(test::tree_with_contents(experts()), GetParam().after);
  EXPECT_FALSE(fs::exists(fs::symlink_status(terminal() / JOURNAL_NAME)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(terminal() / TERMINAL_LOCK_NAME)));
}

INSTANTIATE_TEST_SUITE_P(
    Journal, InterruptedInstall,
    ::testing::Values(
        // Killed before the earlier copy was set aside: the placeholder is still empty.
        StateCase{"NothingMovedYetCompletes", {"S = new!", "P = ", "A.ex5 = old"}, 3, false, {"A.ex5 = new!"}},
        StateCase{"EarlierSetAsideCompletes", {"S = new!", "P = old"}, 3, false, {"A.ex5 = new!"}},
        StateCase{"NewCopyInPlaceCompletes", {"A.ex5 = new!", "P = old"}, 3, false, {"A.ex5 = new!"}},
        // A staged copy cut short (a power cut before the sync reached it) is not whole.
        StateCase{"StagedCopyCutShortRollsBack", {"S = ne", "P = old"}, 3, false, {"A.ex5 = old"}},
        StateCase{"NewCopyLostRollsBack", {"P = old"}, 3, false, {"A.ex5 = old"}},
        // An undo once begun is finished, however whole the new copies are.
        StateCase{"UndoBegunRollsBack", {"A.ex5 = new!", "P = old"}, 3, true, {"A.ex5 = old"}},
        StateCase{"UndoOfAFileThatWasNotThereRemovesIt", {"A.ex5 = new!", "P = "}, std::nullopt, true, {}},
        // An empty earlier file is told from the empty placeholder by where the other copies are.
        StateCase{"EmptyEarlierFileStillAtItsPlace", {"S = new!", "P = ", "A.ex5 = "}, 0, true, {"A.ex5 = "}},
        StateCase{"EmptyEarlierFileSetAside", {"A.ex5 = new!", "P = "}, 0, true, {"A.ex5 = "}}),
    [](const ::testing::TestParamInfo<StateCase>& param) { return std::string(param.param.label); });

TEST_F(Recovery, AnEarlierCopyThatCannotGoBackIsNamedAndPutBackAtTheNextTouch) {
  // A folder has taken the target's place: the earlier copy cannot be renamed onto it.
  write_bytes(experts() / path_from_utf8(temporary("A.ex5", 1)), "old");
  write_bytes(experts() / "A.ex5" / "in the way", "x");
  write_one_step_journal(3, true);

  const InstallStatus shown = status();
  EXPECT_EQ(shown.state, InstallState::Interrupted);
  EXPECT_NE(shown.reason.english().find(path_to_utf8(experts() / path_from_utf8(temporary("A.ex5", 1)))), std::string::npos)
      << shown.reason.english();
  EXPECT_TRUE(fs::exists(terminal() / JOURNAL_NAME));

  fs::remove_all(experts() / "A.ex5");
  EXPECT_NE(status().state, InstallState::Interrupted);
  EXPECT_EQ(tree_listing(experts()), std::vector<std::string>{"A.ex5"});
  EXPECT_EQ(read_bytes(experts() / "A.ex5"), "old");
}

// ---------------------------------------------------------------------------------------
// One running copy at a time

TEST_F(Recovery, ATerminalHeldByAnotherRunningCopyIsBusyAndUntouched) {
  write_bytes(experts() / path_from_utf8(temporary("A.ex5", 0)), "new!");
  write_bytes(experts() / path_from_utf8(temporary("A.ex5", 1)), "old");
  write_one_step_journal(3);
  std::optional<std::vector<std::string>> before;
  {
    const TerminalLock held(terminal());  // what the other copy holds while it works
    before = everything();
    const InstallStatus shown = status();
    EXPECT_EQ(shown.state, InstallState::Busy);
    EXPECT_EQ(shown.reason.english().rfind("Busy: another copy of Vormalin Manager is working on this terminal", 0), 0u)
        << shown.reason.english();
    EXPECT_EQ(install_failure(), shown.reason.english());
    EXPECT_THROW(remove_files(path_to_utf8(terminal()), kLists), TerminalBusy);
    EXPECT_EQ(everything(), *before);
  }
  // Once it is gone, the next touch finishes its install.
  EXPECT_NE(status().state, InstallState::Interrupted);
  EXPECT_EQ(tree_listing(experts()), std::vector<std::string>{"A.ex5"});
  EXPECT_EQ(read_bytes(experts() / "A.ex5"), "new!");
}

#ifndef _WIN32
TEST_F(Recovery, TheLockDiesWithTheProcessThatHeldIt) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    new TerminalLock(terminal());  // never released: the process ends as if killed
    _exit(0);
  }
  int child_status = 0;
  ASSERT_EQ(waitpid(child, &child_status, 0), child);
  ASSERT_TRUE(fs::exists(terminal() / TERMINAL_LOCK_NAME));

  EXPECT_EQ(install_failure(), "");
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
}
#endif

// ---------------------------------------------------------------------------------------
// Strays

TEST_F(Recovery, StrayTemporaryFilesOfAGoneProcessGoAndNothingElseDoes) {
  const std::string live = std::to_string(current_process_id());
  const std::vector<std::string> kept = {
      "." + std::string("A.ex5.") + live + ".0.part",  // of a running process (this one)
      ".Own.ex5.1.2.txt", "Alpha.ex5.1.2.part", ".x.part", ".A.ex5.part", ".A.ex5.x.1.part", std::string("..") + GONE + ".0.part"};
  for (const std::string& name : kept) write_bytes(experts() / path_from_utf8(name), "user");
  write_bytes(experts() / path_from_utf8(temporary("A.ex5", 7)), "stray");
  write_bytes(terminal() / "MQL5" / "Profiles" / "Templates" / path_from_utf8(temporary("t.tpl", 3)), "stray");
  write_bytes(terminal() / path_from_utf8(temporary(JOURNAL_NAME, 2)), "stray");
  write_bytes(terminal() / path_from_utf8(temporary("origin.txt", 2)), "not in a category folder");
  fs::create_directories(experts() / path_from_utf8(temporary("Folder.ex5", 1)));
  write_bytes(terminal() / TERMINAL_LOCK_NAME, "");  // the sign of a killed run

  status();

  std::vector<std::string> expected = kept;
  expected.push_back(path_to_utf8(path_from_utf8(temporary("Folder.ex5", 1))) + "/");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(tree_listing(experts()), expected);
  EXPECT_EQ(tree_listing(terminal() / "MQL5" / "Profiles" / "Templates"), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(terminal() / path_from_utf8(temporary(JOURNAL_NAME, 2))));
  EXPECT_TRUE(fs::exists(terminal() / path_from_utf8(temporary("origin.txt", 2))));
  EXPECT_FALSE(fs::exists(terminal() / TERMINAL_LOCK_NAME));
}

TEST(TemporaryNames, AreToldFromOtherNames) {
  unsigned long owner = 0;
  EXPECT_TRUE(is_temporary_name(".Core 2.1.ex5.4242.17.part", &owner));
  EXPECT_EQ(owner, 4242u);
  for (const char* other : {"Core.ex5.4242.17.part", ".Core.ex5.4242.17.tmp", ".Core.ex5.42x.17.part", ".4242.17.part",
                            ".Core.ex5..17.part", ".Core.ex5.4242.part", ".Core.ex5.99999999999.1.part",
                            ".Core.ex5.99999999999999999999.1.part"})
    EXPECT_FALSE(is_temporary_name(other)) << other;
}

// ---------------------------------------------------------------------------------------
// Links: followed in the terminal's folders, never at a target

TEST_F(Recovery, ALinkedCategoryFolderIsServedAndALinkAtATargetIsReplacedNotFollowed) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  fs::remove(experts());
  write_bytes(dir / "shared" / "Other.ex5", "kept");
  write_bytes(dir / "victim.ex5", "victim");
  fs::create_directory_symlink(dir / "shared", experts());  // shared between terminals on purpose
  fs::create_symlink(dir / "victim.ex5", dir / "shared" / "A.ex5");

  ASSERT_EQ(install_failure(), "");
  EXPECT_TRUE(fs::is_symlink(experts()));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "shared" / "A.ex5")));
  EXPECT_EQ(read_bytes(dir / "shared" / "A.ex5"), "new!");
  EXPECT_EQ(read_bytes(dir / "victim.ex5"), "victim");
  EXPECT_EQ(status().state, InstallState::Installed);

  remove_files(path_to_utf8(terminal()), kLists);
  EXPECT_EQ(tree_listing(dir / "shared"), std::vector<std::string>{"Other.ex5"});
  EXPECT_TRUE(fs::is_symlink(experts()));
}

}  // namespace
}  // namespace installer
