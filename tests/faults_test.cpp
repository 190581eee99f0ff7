// Real faults, not mocks: a full disk, a kit file that vanishes, a file where a folder
// belongs, a folder that cannot be written, the read-only attribute. Each test checks that
// the terminal concerned fails alone with its reason, the others are served, and nothing
// else on disk changes: the whole temporary tree is compared with a model of what the
// operation should have left.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/fs_error.h"
#include "base/small_file.h"
#include "base/text.h"
#include "config/config_format.h"
#include "config/config_store.h"
#include "config/file_lists.h"
#include "deploy/deploy.h"
#include "deploy/own_names.h"
#include "deploy/terminal_folder.h"
#include "support/failures.h"
#include "support/file_state.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/open_watch.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"
#include "terminals/terminal_info.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

// ---------------------------------------------------------------------------------------
// A tree on disk as a map from relative path ('/' separators) to what is there: "folder",
// "link", or a file's size and a hash of its bytes.

using Tree = std::map<std::string, std::string>;

std::string file_fingerprint(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  std::ostringstream out;
  out << "file " << bytes.size() << " bytes #" << std::hex << hash;
  return out.str();
}

const std::string FOLDER = "folder";

Tree snapshot(const fs::path& root) {
  Tree tree;
  for (const std::string& entry : test::tree_listing(root)) {
    if (entry.ends_with(" -> link")) tree[entry.substr(0, entry.size() - 8)] = "link";
    else if (entry.ends_with("/")) tree[entry.substr(0, entry.size() - 1)] = FOLDER;
    else tree[entry] = file_fingerprint(read_bytes(root / path_from_utf8(entry)));
  }
  return tree;
}

// The same with each file's last-modification time: what a failed install must keep exactly.
Tree snapshot_with_times(const fs::path& root) {
  Tree tree = snapshot(root);
  for (auto& [relative, what] : tree) {
    if (what == FOLDER || what == "link") continue;
    what += " modified " + std::to_string(fs::last_write_time(root / path_from_utf8(relative)).time_since_epoch().count());
  }
  return tree;
}

// The outcome of a command as text, so a child process can report it and a mismatch shows
// as a readable difference.
std::string outcome_text(const DeployOutcome& outcome) {
  std::string text = "served " + std::to_string(outcome.served()) + "\n";
  for (const TerminalReport& failure : outcome.failures())
    text += "failed " + failure.terminal.name + ": " + failure.reason.english() + "\n";
  return text;
}

// ---------------------------------------------------------------------------------------
// Error codes as the platform reports them, for the expected failure texts.

using test::platform_error;
const std::error_code NO_SUCH_FILE = platform_error(std::errc::no_such_file_or_directory, 2);  // ERROR_FILE_NOT_FOUND
const std::error_code NOT_A_FOLDER = platform_error(std::errc::not_a_directory, 3);  // ERROR_PATH_NOT_FOUND
const std::error_code ACCESS_DENIED = platform_error(std::errc::permission_denied, 5);  // ERROR_ACCESS_DENIED
const std::error_code NO_SPACE = std::make_error_code(std::errc::no_space_on_device);  // the small disk: Linux

// ---------------------------------------------------------------------------------------
// The kit: one file per category, in the program folder. Each terminal starts with earlier
// copies of the first two and a file of the user's own that the lists do not name.

const FileLists LISTS{{"core.ex5"}, {"meter.ex5"}, {"sweep.ex5"}, {"chart.tpl"}};

class FaultTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    for (const Category category : ALL_CATEGORIES) write_kit_file(list_of(LISTS, category).front(), "");
    write_bytes(dir / "outside.txt", "a bystander next to everything");
  }

  fs::path program() const { return program_; }
  // A kit file of the program folder; entries here use `/` only.
  fs::path kit_path(const std::string& entry) const { return program() / fs::path(entry).make_preferred(); }

  void write_kit_file(const std::string& entry, std::string content) {
    if (content.empty()) content = "kit " + entry;
    kit_[entry] = content;
    write_bytes(kit_path(entry), content);
  }

  // A terminal data folder with earlier copies below `parent` (the temporary folder unless
  // given), named `name`. Its files are dated a year back, so that a new copy never shares
  // their time.
  TerminalInfo make_terminal(const std::string& name, const fs::path& parent = {}) const {
    const fs::path path = (parent.empty() ? dir.path() : parent) / name;
    const auto year_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& [file, content] : {std::pair{"Experts/core.ex5", "old core"},
                                        std::pair{"Experts/mine.ex5", "the user's own"},
                                        std::pair{"Indicators/meter.ex5", "old meter"}}) {
      write_bytes(path / "MQL5" / file, content);
      fs::last_write_time(path / "MQL5" / file, year_ago);
    }
    return TerminalInfo{path_to_utf8(path), name};
  }

  // Relative path (from `root`) of a file or folder of a terminal.
  static std::string relative(const fs::path& root, const TerminalInfo& terminal, const fs::path& inside = {}) {
    const fs::path path = inside.empty() ? path_from_utf8(terminal.path) : path_from_utf8(terminal.path) / inside;
    return path_to_utf8(fs::relative(path, root).generic_u8string());
  }

  // Where a terminal keeps each category, spelt out here rather than asked of the program.
  static fs::path category_path(Category category) {
    switch (category) {
      case Category::Experts: return fs::path("MQL5") / "Experts";
      case Category::Indicators: return fs::path("MQL5") / "Indicators";
      case Category::Scripts: return fs::path("MQL5") / "Scripts";
      case Category::Templates: return fs::path("MQL5") / "Profiles" / "Templates";
    }
    return {};
  }

  static fs::path category_in(const TerminalInfo& terminal, Category category) {
    return path_from_utf8(terminal.path) / category_path(category);
  }

  static fs::path target(const TerminalInfo& terminal, Category category) {
    return category_in(terminal, category) / list_of(LISTS, category).front();
  }

  // Model of the removal: the listed files are gone from every category folder.
  static void model_removal(Tree& tree, const fs::path& root, const TerminalInfo& terminal) {
    for (const Category category : ALL_CATEGORIES)
      tree.erase(relative(root, terminal, category_path(category) / list_of(LISTS, category).front()));
  }

  // Model of one category done by the install: its folder (with parents) and its kit file.
  void model_category(Tree& tree, const fs::path& root, const TerminalInfo& terminal, Category category) const {
    model_folder(tree, root, terminal, category);
    const std::string& entry = list_of(LISTS, category).front();
    tree[relative(root, terminal, category_path(category) / entry)] = file_fingerprint(kit_.at(entry));
  }

  // Model of a category folder created by the install, with its missing parents.
  static void model_folder(Tree& tree, const fs::path& root, const TerminalInfo& terminal, Category category) {
    for (fs::path folder = category_path(category); !folder.empty(); folder = folder.parent_path())
      tree[relative(root, terminal, folder)] = FOLDER;
  }

  // Model of a complete install on one terminal.
  void model_install(Tree& tree, const fs::path& root, const TerminalInfo& terminal) const {
    model_removal(tree, root, terminal);
    for (const Category category : ALL_CATEGORIES) model_category(tree, root, terminal, category);
  }

  DeployOutcome install(const std::vector<TerminalInfo>& terminals, const FileLists& lists = LISTS) {
    return deploy_to_terminals(DeployCommand::Install, prepare_kit(program(), lists), terminals);
  }

  DeployOutcome uninstall(const std::vector<TerminalInfo>& terminals) {
    return deploy_to_terminals(DeployCommand::Uninstall, prepare_kit(program(), LISTS), terminals);
  }

  fs::path program_ = dir / "program";  // a fixture may put the kit elsewhere before SetUp

 private:
  std::map<std::string, std::string> kit_;
};

std::string failure_line(const TerminalInfo& terminal, const fs::path& path, std::error_code code) {
  return "failed " + terminal.name + ": " + describe(path, code) + "\n";
}

// ---------------------------------------------------------------------------------------
// Running in a child process (Linux): a small disk of its own, or no override rights.

// One line per entry, for trees that a child process reports back.
std::string tree_text(const Tree& tree) {
  std::string text;
  for (const auto& [path, what] : tree) text += path + ": " + what + "\n";
  return text;
}

// ---------------------------------------------------------------------------------------
// No space left on the device.

TEST(NoSpaceTest, ConfigurationSaveKeepsTheOldFileWhole) {
  test::TempDir dir;
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  const FileLists old_lists{{"old.ex5"}, {}, {"kept.ex5"}, {}};
  const std::string old_bytes = serialize_config(old_lists);

  RUN_ON_SMALL_DISK(run, disk, "64k", [&] {
    write_bytes(config_path(disk), old_bytes);
    test::fill_up(disk);
    const SaveResult saved = save_config(disk, DEFAULT_CONFIG);
    std::ostringstream report;
    report << "saved: " << std::boolalpha << saved.ok() << "\n"
           << "error: " << saved.error << "\n"
           << "file: " << (read_bytes(config_path(disk)) == old_bytes ? "the old bytes" : "changed") << "\n"
           << "loads: " << (load_config(disk).lists == old_lists ? "the old lists" : "other lists") << "\n"
           << "entries: ";
    for (const std::string& entry : test::tree_listing(disk)) report << entry << " ";
    return report.str();
  });

  EXPECT_EQ(run.text, "saved: false\n"
                      "error: " + describe(config_path(disk), NO_SPACE) + "\n"
                      "file: the old bytes\n"
                      "loads: the old lists\n"
                      "entries: filler installer_config.json ");
}

class NoSpaceDeployTest : public FaultTest {};

TEST_F(NoSpaceDeployTest, KitCopyFailsThatTerminalOnlyAndLeavesNoPartialFile) {
  // The indicator is far larger than the small disk that holds terminal B.
  write_kit_file("meter.ex5", std::string(256 * 1024, 'm'));
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo c = make_terminal("C");
  const TerminalInfo b{path_to_utf8(disk / "B"), "B"};
  const Tree before = snapshot(dir.path());

  RUN_ON_SMALL_DISK(run, disk, "64k", [&] {
    make_terminal("B", disk);
    const Tree model = snapshot_with_times(disk);
    std::string report = outcome_text(install({a, b, c}));
    // The indicator's staged copy does not fit: B keeps its earlier copies, with their times.
    const bool as_before = snapshot_with_times(disk) == model;
    report += as_before ? "B as before\n" : "B differs:\n" + tree_text(snapshot_with_times(disk));
    // A copy that does not fit leaves the file it would replace whole.
    try {
      // As the install makes a copy: staged beside the target, then renamed onto it.
      const fs::path at = target(b, Category::Experts);
      const TerminalFolder folder = TerminalFolder::open(at.parent_path());
      const fs::path staged = own_temporary_name(at.filename(), new_run_token(), 1);
      folder.create_copy(staged, kit_path("meter.ex5"), at);
      folder.rename(staged, at.filename());
      report += "the copy fitted\n";
    } catch (const FsError& failure) {
      report += std::string("replacing: ") + failure.what() + "\n";
    }
    report += snapshot_with_times(disk) == model ? "B unchanged\n" : "B changed:\n" + tree_text(snapshot_with_times(disk));
    return report;
  });

  const std::string no_space = describe(target(b, Category::Indicators), NO_SPACE);
  EXPECT_EQ(run.text, "served 2\n"
                      "failed B: " + no_space + "\n"
                      "B as before\n"
                      "replacing: " + describe(target(b, Category::Experts), NO_SPACE) + "\n"
                      "B unchanged\n");
  Tree model = before;
  model_install(model, dir.path(), a);
  model_install(model, dir.path(), c);
  EXPECT_EQ(snapshot(dir.path()), model);
}

// ---------------------------------------------------------------------------------------
// A kit file that vanishes after the source check.

TEST_F(FaultTest, KitFileRemovedAfterTheCheckFailsEveryTerminalAtThatFile) {
  const std::vector<TerminalInfo> terminals{make_terminal("A"), make_terminal("B"), make_terminal("C")};
  ASSERT_TRUE(check_files(program(), LISTS).empty());
  fs::remove(kit_path("meter.ex5"));
  const Tree model = snapshot_with_times(dir.path());

  const DeployOutcome outcome = install(terminals);

  // Each terminal stops at the indicator with its earlier copies as they were.
  std::string expected = "served 0\n";
  for (const TerminalInfo& terminal : terminals)
    expected += failure_line(terminal, kit_path("meter.ex5"), NO_SUCH_FILE);
  EXPECT_EQ(outcome_text(outcome), expected);
  EXPECT_EQ(snapshot_with_times(dir.path()), model);
}

TEST_F(FaultTest, KitFileGoneWhileOneTerminalIsServedFailsThatTerminalOnly) {
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo b = make_terminal("B");
  const TerminalInfo c = make_terminal("C");
  ASSERT_TRUE(check_files(program(), LISTS).empty());
  const fs::path meter = kit_path("meter.ex5");
  const fs::path away = dir / "meter.ex5.away";
  Tree model = snapshot(dir.path());
  const Tree b_before = snapshot_with_times(path_from_utf8(b.path));

  // The expert file is opened once per terminal, just before that terminal's indicator is
  // staged: the indicator goes away while B opens it and is back by the time C does.
  std::atomic<bool> moved{true};
  const auto move = [&](const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) moved = false;
  };
  DeployOutcome outcome;
  {
    test::OpenWatch watch(kit_path("core.ex5"), [&](int open) {
      if (open == 2) move(meter, away);
      if (open == 3) move(away, meter);
    });
    if (!watch.refusal().empty())
      GTEST_SKIP() << "needs fanotify permission events (root with CAP_SYS_ADMIN) to take the kit file away "
                      "mid-install; refused here: "
                   << watch.refusal();
    outcome = install({a, b, c});
  }
  ASSERT_TRUE(moved);

  EXPECT_EQ(outcome_text(outcome), "served 2\n" + failure_line(b, meter, NO_SUCH_FILE));
  model_install(model, dir.path(), a);
  model_install(model, dir.path(), c);
  EXPECT_EQ(snapshot(dir.path()), model);
  EXPECT_EQ(snapshot_with_times(path_from_utf8(b.path)), b_before);
}

// The kit unpacked into a terminal's experts folder: that terminal's earlier copy of the
// expert is the kit file itself. Removing it first would lose it from the kit and fail
// every terminal after it.

class KitInsideATerminalTest : public FaultTest {
 protected:
  KitInsideATerminalTest() { program_ = dir / "B" / "MQL5" / "Experts"; }
};

TEST_F(KitInsideATerminalTest, InstallKeepsTheKitAndServesEveryTerminal) {
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo b{path_to_utf8(dir / "B"), "B"};
  write_bytes(dir / "B" / "MQL5" / "Experts" / "mine.ex5", "the user's own");
  write_bytes(dir / "B" / "MQL5" / "Indicators" / "meter.ex5", "old meter");
  const TerminalInfo c = make_terminal("C");
  ASSERT_TRUE(check_files(program(), LISTS).empty());
  Tree model = snapshot(dir.path());

  const DeployOutcome outcome = install({a, b, c});

  EXPECT_EQ(outcome_text(outcome), "served 3\n");
  for (const TerminalInfo& terminal : {a, b, c}) model_install(model, dir.path(), terminal);
  EXPECT_EQ(snapshot(dir.path()), model);  // the kit's files in B/MQL5/Experts included
}

// ---------------------------------------------------------------------------------------
// A file where a category folder, or one of its parents, belongs.

struct BlockedCase {
  const char* label;
  const char* file;  // made a regular file, relative to the terminal data folder; the install names it
};

std::ostream& operator<<(std::ostream& out, const BlockedCase& c) { return out << c.label; }

class CategoryPathIsAFileTest : public FaultTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(CategoryPathIsAFileTest, FailsThatTerminalAtTheCategoryAndUninstallStillServesIt) {
  const BlockedCase& c = GetParam();
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo c_terminal = make_terminal("C");
  const TerminalInfo b{path_to_utf8(dir / "B"), "B"};
  write_bytes(dir / "B" / "MQL5" / "Scripts" / "sweep.ex5", "old sweep");
  write_bytes(dir / "B" / "MQL5" / "Scripts" / "mine.ex5", "the user's own");
  write_bytes(dir / "B" / c.file, "a file in the way");
  Tree model = snapshot(dir.path());
  const Tree b_before = snapshot_with_times(dir / "B");

  const DeployOutcome installed = install({a, b, c_terminal});

  EXPECT_EQ(outcome_text(installed), "served 2\n" + failure_line(b, (dir / "B" / c.file).make_preferred(), NOT_A_FOLDER));
  model_install(model, dir.path(), a);
  model_install(model, dir.path(), c_terminal);
  EXPECT_EQ(snapshot(dir.path()), model);
  // B as it was: the earlier copies with their times, and none of the category folders the
  // attempt made.
  EXPECT_EQ(snapshot_with_times(dir / "B"), b_before);

  // Nothing listed lies below the file; the uninstall removes B's earlier copies elsewhere.
  const DeployOutcome removed = uninstall({a, b, c_terminal});
  EXPECT_EQ(outcome_text(removed), "served 3\n");
  for (const TerminalInfo& terminal : {a, b, c_terminal}) model_removal(model, dir.path(), terminal);
  EXPECT_EQ(snapshot(dir.path()), model);
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, CategoryPathIsAFileTest,
    ::testing::Values(BlockedCase{"ExpertsFolder", "MQL5/Experts"}, BlockedCase{"ProfilesFolder", "MQL5/Profiles"},
                      BlockedCase{"TemplatesFolder", "MQL5/Profiles/Templates"}),
    [](const auto& test_info) { return std::string(test_info.param.label); });

// ---------------------------------------------------------------------------------------
// All or nothing: a terminal whose install fails keeps its earlier files exactly (names,
// bytes, times) and loses the category folders the attempt made, whether the failure
// strikes while the new copies are staged or while they are put in place. Each terminal
// starts without Scripts and Profiles/Templates, which the attempt creates.

enum class UnitFault {
  KitEntryIsAFolder,  // staging fails at the scripts' kit file, in every terminal
  KitEntryIsAFifo,    // staging fails at the indicator's kit file, in every terminal
  FolderAtOneTarget,  // B: the last copy cannot be put in place after three were
  SameTargetTwice,    // the same, with two entries of the experts landing on one target
};

struct UnitCase {
  const char* label;
  UnitFault fault;
};

std::ostream& operator<<(std::ostream& out, const UnitCase& c) { return out << c.label; }

class AllOrNothingTest : public FaultTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(AllOrNothingTest, AFailedTerminalIsLeftExactlyAsItWas) {
  const UnitFault fault = GetParam().fault;
  FileLists lists = LISTS;
  if (fault == UnitFault::SameTargetTwice) {
    lists.experts = {"core.ex5", "Sub/core.ex5"};
    write_kit_file("Sub/core.ex5", "kit Sub/core.ex5, the last to land");
  }
  const std::vector<TerminalInfo> terminals{make_terminal("A"), make_terminal("B"), make_terminal("C")};
  const TerminalInfo& b = terminals[1];

  bool every_terminal_fails = true;
  fs::path failed_path;
  std::error_code failure;
  switch (fault) {
    case UnitFault::KitEntryIsAFolder:
      failed_path = kit_path("sweep.ex5");
      fs::remove(failed_path);
      write_bytes(failed_path / "inside.txt", "a folder under a kit file's name");
      failure = std::make_error_code(std::errc::is_a_directory);
      break;
    case UnitFault::KitEntryIsAFifo:
      if (test::on_windows()) GTEST_SKIP() << "Windows has no named pipes in the file system";
      failed_path = kit_path("meter.ex5");
      fs::remove(failed_path);
      ASSERT_TRUE(test::make_fifo(failed_path));
      failure = std::make_error_code(std::errc::invalid_argument);
      break;
    case UnitFault::FolderAtOneTarget:
    case UnitFault::SameTargetTwice:
      every_terminal_fails = false;
      failed_path = target(b, Category::Templates);
      write_bytes(failed_path / "inside.tpl", "a folder where the template goes");
      failure = std::make_error_code(std::errc::is_a_directory);
      break;
  }
  std::vector<Tree> before;
  for (const TerminalInfo& terminal : terminals) before.push_back(snapshot_with_times(path_from_utf8(terminal.path)));

  const DeployOutcome outcome = install(terminals, lists);

  std::string expected = "served " + std::to_string(every_terminal_fails ? 0 : 2) + "\n";
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const TerminalInfo& terminal = terminals[i];
    const fs::path folder = path_from_utf8(terminal.path);
    SCOPED_TRACE(terminal.name);
    if (every_terminal_fails || terminal.name == "B") {
      expected += fault == UnitFault::KitEntryIsAFifo
                      ? "failed " + terminal.name + ": " + not_a_regular_file(failed_path).english() + "\n"
                      : failure_line(terminal, failed_path, failure);
      EXPECT_EQ(snapshot_with_times(folder), before[i]);
      continue;
    }
    Tree model = before[i];
    for (auto& [path, what] : model)
      if (what != FOLDER) what = what.substr(0, what.find(" modified"));
    model_install(model, folder, terminal);
    if (fault == UnitFault::SameTargetTwice)
      model[relative(folder, terminal, category_path(Category::Experts) / "core.ex5")] =
          file_fingerprint(read_bytes(kit_path("Sub/core.ex5")));
    EXPECT_EQ(snapshot(folder), model);
  }
  EXPECT_EQ(outcome_text(outcome), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, AllOrNothingTest,
                         ::testing::Values(UnitCase{"KitEntryIsAFolder", UnitFault::KitEntryIsAFolder},
                                           UnitCase{"KitEntryIsAFifo", UnitFault::KitEntryIsAFifo},
                                           UnitCase{"FolderAtOneTarget", UnitFault::FolderAtOneTarget},
                                           UnitCase{"SameTargetTwice", UnitFault::SameTargetTwice}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// ---------------------------------------------------------------------------------------
// A category folder that cannot be written, for real: the work runs without the rights
// that let root ignore file modes.

struct LockedCase {
  const char* label;
  bool install;             // install, or uninstall
  bool earlier_copy;        // an earlier copy of the indicator in the locked folder
};

std::ostream& operator<<(std::ostream& out, const LockedCase& c) { return out << c.label; }

class LockedFolderTest : public FaultTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedFolderTest, FailsThatTerminalWithPermissionDenied) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "a folder that root cannot write needs Linux capabilities to drop";
  const LockedCase& c = GetParam();
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo b = make_terminal("B");
  const TerminalInfo c_terminal = make_terminal("C");
  const fs::path locked = category_in(b, Category::Indicators);
  if (!c.earlier_copy) fs::remove(locked / "meter.ex5");
  fs::permissions(locked, fs::perms(0555));
  Tree model = snapshot(dir.path());
  const Tree b_before = snapshot_with_times(path_from_utf8(b.path));

  const std::optional<std::string> report = test::run_without_overrides([&] {
    return outcome_text(c.install ? install({a, b, c_terminal}) : uninstall({a, b, c_terminal}));
  });
  fs::permissions(locked, fs::perms(0755));
  ASSERT_TRUE(report.has_value()) << "the child without override rights did not finish";

  // The install cannot stage its copy in the locked folder and leaves B as it was; the
  // uninstall stops at the locked earlier copy, after removing the expert.
  EXPECT_EQ(*report, "served 2\n" + failure_line(b, target(b, Category::Indicators), ACCESS_DENIED));
  if (c.install) {
    model_install(model, dir.path(), a);
    model_install(model, dir.path(), c_terminal);
  } else {
    model_removal(model, dir.path(), a);
    model_removal(model, dir.path(), c_terminal);
    model.erase(relative(dir.path(), b, category_path(Category::Experts) / "core.ex5"));
  }
  EXPECT_EQ(snapshot(dir.path()), model);
  if (c.install) {
    EXPECT_EQ(snapshot_with_times(path_from_utf8(b.path)), b_before);
  }
}

INSTANTIATE_TEST_SUITE_P(Locked, LockedFolderTest,
                         ::testing::Values(LockedCase{"InstallOverEarlierCopy", true, true},
                                           LockedCase{"InstallIntoEmptyFolder", true, false},
                                           LockedCase{"Uninstall", false, true}),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// ---------------------------------------------------------------------------------------
// The read-only attribute (Windows). A copy keeps the kit file's read-only attribute, and
// DeleteFileW and MoveFileExW(REPLACE_EXISTING) refuse such a file (Wine stores the
// attribute and refuses the same). The tool's own earlier copies lose it just before they
// are replaced or removed, so one install of a read-only kit file does not lock the
// terminal for every later install and uninstall. Other read-only files keep it.

TEST_F(FaultTest, ReadOnlyKitFileInstallsAgainAndUninstalls) {
  if (!test::on_windows())
    GTEST_SKIP() << "the read-only attribute is a Windows matter (POSIX deletion asks the folder, not the file)";
  const auto is_read_only = [](const fs::path& path) { return test::preserved_state(path) == "read-only"; };
  test::set_read_only(kit_path("meter.ex5"), true);
  const TerminalInfo a = make_terminal("A");
  const TerminalInfo b = make_terminal("B");
  test::set_read_only(target(b, Category::Indicators), true);  // left by an earlier install
  const fs::path own = path_from_utf8(b.path) / "MQL5" / "Indicators" / "mine.ex5";
  write_bytes(own, "the user's own, read-only");
  test::set_read_only(own, true);
  Tree model = snapshot(dir.path());
  model_install(model, dir.path(), a);
  model_install(model, dir.path(), b);

  for (const char* round : {"first install", "install over read-only copies"}) {
    SCOPED_TRACE(round);
    EXPECT_EQ(outcome_text(install({a, b})), "served 2\n");
    EXPECT_EQ(snapshot(dir.path()), model);
    EXPECT_TRUE(is_read_only(target(a, Category::Indicators)));
    EXPECT_TRUE(is_read_only(target(b, Category::Indicators)));
  }

  EXPECT_EQ(outcome_text(uninstall({a, b})), "served 2\n");
  model_removal(model, dir.path(), a);
  model_removal(model, dir.path(), b);
  EXPECT_EQ(snapshot(dir.path()), model);
  EXPECT_TRUE(is_read_only(own));
  EXPECT_TRUE(is_read_only(kit_path("meter.ex5")));
}

}  // namespace
}  // namespace installer
