#include "deploy/deploy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/fs_error.h"
#include "base/text.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/temp_dir.h"


namespace fs = std::filesystem;

namespace installer {
namespace {

using Listing = std::vector<std::string>;

using test::fs_error_of;
using test::on_windows;

// Folder listings come in no fixed order, so both the actual and the expected side pass through
// here before they are compared. The list is taken by value, which leaves the caller's own list in
// its order.
Listing sorted(Listing listing) {
  std::sort(listing.begin(), listing.end());
  return listing;
}

// Everything below `root`: folders as "a/b/", files as "a/b.ex5 = <content>", links as
// "a/l -> link". A missing root gives nothing.
Listing snapshot(const fs::path& root) { return sorted(test::tree_with_contents(root)); }

// Lays out a tree from a listing in the form of `snapshot` ("x/" a folder, "x = text" a file).
void lay_out(const fs::path& root, const Listing& entries) {
  // Made even when the list is empty, so a call with no entries still leaves an existing folder.
  // Tests that want no folder at all must not call this.
  fs::create_directories(root);
  for (const std::string& entry : entries) {
    // The last character decides: "MQL5/" becomes a folder, while "MQL5/x.ex5 = mql5" goes on to
    // be split into a path and a content.
    if (entry.ends_with("/")) {
      fs::create_directories(root / path_from_utf8(entry));
      continue;
    }
    // A file entry must contain " = ". The first one splits it, so "MQL5/Experts/ E.ex5 = spaced"
    // gives the path "MQL5/Experts/ E.ex5", with its inner space kept, and the content "spaced".
    const std::size_t separator = entry.find(" = ");
    // The 3 skips the separator itself, space, equals sign and space, so the content starts right
    // after it.
    test::write_bytes(root / path_from_utf8(entry.substr(0, separator)), entry.substr(separator + 3));
  }
}

// The install of the kit these lists name into one terminal, as a command runs it.
void install_kit_of(const fs::path& program_dir, const std::string& terminal_path, const FileLists& lists) {
  // The kit is prepared as an argument, so it is complete before `install_kit` starts. An error
  // thrown while preparing means the terminal is never reached.
  install_kit(prepare_kit(program_dir, lists), path_from_utf8(terminal_path));
}

// The kit content of a file: its relative path, so a misplaced copy shows.
std::string kit_content(const std::string& relative) { return "kit " + relative; }

// A program folder with kit files and terminal data folders, all in one temporary folder.
class Deployment : public test::TempDirTest {
 protected:
  // Lies beside the terminal folders under the same temporary folder, so a snapshot of `dir`
  // covers the program and the terminals together.
  fs::path program() const { return dir / "program"; }

  // Kit files by their paths relative to the program folder, with `/` separators.
  void put_kit(const Listing& relatives) {
    // Needed for cases with an empty kit, where the loop below writes nothing and the program
    // folder would otherwise be absent.
    fs::create_directories(program());
    for (const std::string& relative : relatives)
      test::write_bytes(program() / path_from_utf8(relative), kit_content(relative));
  }

  // Only builds the path and creates nothing, so a test can name a terminal whose folder does not
  // exist.
  fs::path terminal(const std::string& name) const { return dir / path_from_utf8(name); }
  std::string terminal_text(const std::string& name) const { return path_to_utf8(terminal(name)); }
  // The name serves as both folder name and display name. Members after these two keep their
  // defaults; a test that needs another origin or found state sets it on the returned record.
  TerminalInfo terminal_info(const std::string& name) const { return {terminal_text(name), name}; }
};

// ---------------------------------------------------------------------------------------
// Source check

struct CheckCase {
  // Becomes the end of the test's name through the lambda given to the suite, so it must be unique
  // within the suite and hold only letters, digits and underscores.
  const char* label;
  FileLists lists;
  Listing present;  // in the program folder, in the form of `lay_out`
  // Compared without sorting, so the order, the repeats and the exact spelling of the entries are
  // all part of the expectation.
  Listing missing;
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.label; }

// Joins the folder fixture with a case parameter. GoogleTest builds a new fixture for each case,
// so no case sees files left by another.
class CheckFiles : public Deployment, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckFiles, NamesTheAbsentKitFilesAsWritten) {
  lay_out(program(), GetParam().present);
  EXPECT_EQ(check_files(program(), GetParam().lists), GetParam().missing);
}

// The order case shows the rule: experts "z.ex5", "present.ex5", "a.ex5", then indicator "m.ex5",
// then template "b.tpl" gives z, a, m, b, which is category by category and in list order within
// each. Blank entries include one made of a non-ASCII space. An entry with a leading space is not
// blank and is looked up with that space, so "a.ex5" does not satisfy " a.ex5". Either separator
// finds a file in a subfolder, but the entry is reported as it was written.
INSTANTIATE_TEST_SUITE_P(
    Deploy, CheckFiles,
    ::testing::Values(
        CheckCase{.label = "AllPresent",
                  .lists = {.experts = {"e.ex5"}, .indicators = {"i.ex5"}, .scripts = {"s.ex5"}, .templates = {"t.tpl"}},
                  .present = {"e.ex5 = e", "i.ex5 = i", "s.ex5 = s", "t.tpl = t"},
                  .missing = {}},
        CheckCase{.label = "CategoryThenListOrderUnsorted",
                  .lists = {.experts = {"z.ex5", "present.ex5", "a.ex5"},
                            .indicators = {"m.ex5"},
                            .scripts = {},
                            .templates = {"b.tpl"}},
                  .present = {"present.ex5 = p"},
                  .missing = {"z.ex5", "a.ex5", "m.ex5", "b.tpl"}},
        CheckCase{.label = "DuplicatesNamedEachTime",
                  .lists = {.experts = {"d.ex5", "d.ex5"}, .indicators = {}, .scripts = {"d.ex5"}, .templates = {}},
                  .present = {},
                  .missing = {"d.ex5", "d.ex5", "d.ex5"}},
        CheckCase{.label = "BlankEntriesSkipped",
                  .lists = {.experts = {"", "  "}, .indicators = {"\t"}, .scripts = {"\xE3\x80\x80"}, .templates = {}},
                  .present = {},
                  .missing = {}},
        CheckCase{.label = "EntryUsedUntrimmed",
                  .lists = {.experts = {" a.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                  .present = {"a.ex5 = a"},
                  .missing = {" a.ex5"}},
        CheckCase{.label = "FolderCountsAsPresent",
                  .lists = {.experts = {"folder.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                  .present = {"folder.ex5/"},
                  .missing = {}},
        CheckCase{.label = "FolderPartsInEitherSeparator",
                  .lists = {.experts = {"sub\\x.ex5", "sub/y.ex5", "sub\\absent.ex5"},
                            .indicators = {},
                            .scripts = {},
                            .templates = {}},
                  .present = {"sub/x.ex5 = x", "sub/y.ex5 = y"},
                  .missing = {"sub\\absent.ex5"}},
        CheckCase{.label = "NonAsciiNames",
                  .lists = {.experts = {"Vormalin_Ünïcode.ex5", "Отсутствует.ex5"},
                            .indicators = {},
                            .scripts = {},
                            .templates = {}},
                  .present = {"Vormalin_Ünïcode.ex5 = u"},
                  .missing = {"Отсутствует.ex5"}}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.label); });

// ---------------------------------------------------------------------------------------
// Install into one terminal

struct InstallCase {
  // Used as the test name suffix, under the same naming rules as in the check cases.
  const char* label;
  FileLists lists;
  Listing kit;     // relative to the program folder
  Listing before;  // the terminal folder, in the form of `lay_out`; empty: no terminal folder
  Listing after;   // the terminal folder, in the form of `snapshot`
};

// The four category folders as a fresh install leaves them, with the files given.
Listing category_folders_with(Listing files) {
  // Parents such as "MQL5/Profiles/" are listed as well, because a snapshot names every folder on
  // the way and not just the deepest. The files are appended at the end, so the result is not in
  // snapshot order and must be sorted before a comparison. It also serves as input for `lay_out`,
  // which does not depend on the order.
  Listing listing{"MQL5/",         "MQL5/Experts/",           "MQL5/Indicators/",
                  "MQL5/Profiles/", "MQL5/Profiles/Templates/", "MQL5/Scripts/"};
  listing.insert(listing.end(), files.begin(), files.end());
  return listing;
}

void PrintTo(const InstallCase& c, std::ostream* out) { *out << c.label; }

// Each case starts from its own temporary folder, so the `before` list is the whole state of the
// terminal.
class InstallFiles : public Deployment, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallFiles, LeavesTheTerminalAsExpected) {
  // The non-ASCII folder name makes every case also cover the conversion between UTF-8 text and
  // paths.
  const std::string name = "Terminal_Ü";
  put_kit(GetParam().kit);
  // An empty list must skip the call, since `lay_out` would create the terminal folder and the
  // case of a deleted folder would no longer be tested.
  if (!GetParam().before.empty()) lay_out(terminal(name), GetParam().before);

  install_kit_of(program(), terminal_text(name), GetParam().lists);

  // Contents are part of the snapshot, so a stale copy or one taken from the wrong source fails
  // here just as a missing file does.
  EXPECT_EQ(snapshot(terminal(name)), sorted(GetParam().after));
}

// Only the last component of an entry is used at the target: "deep/er\Y.ex5" is read from
// "deep/er/Y.ex5" in the program folder and lands as "MQL5/Experts/Y.ex5", and its content "kit
// deep/er/Y.ex5" proves the source. In the leading space case the expected content has two spaces,
// one from `kit_content` and one from the entry itself. All four category folders are expected
// after each install, even with empty lists, and files that no list names keep their contents.
INSTANTIATE_TEST_SUITE_P(
    Deploy, InstallFiles,
    ::testing::Values(
        InstallCase{.label = "EachCategoryToItsFolderTemplatesBelowNewProfiles",
                    .lists = {.experts = {"E.ex5"}, .indicators = {"I.ex5"}, .scripts = {"S.ex5"}, .templates = {"T.tpl"}},
                    .kit = {"E.ex5", "I.ex5", "S.ex5", "T.tpl"},
                    .before = {"MQL5/"},
                    .after = category_folders_with({"MQL5/Experts/E.ex5 = kit E.ex5", "MQL5/Indicators/I.ex5 = kit I.ex5",
                                                    "MQL5/Scripts/S.ex5 = kit S.ex5",
                                                    "MQL5/Profiles/Templates/T.tpl = kit T.tpl"})},
        InstallCase{.label = "TerminalFolderDeletedAfterTheScanIsCreatedAnew",
                    .lists = {.experts = {"E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                    .kit = {"E.ex5"},
                    .before = {},
                    .after = category_folders_with({"MQL5/Experts/E.ex5 = kit E.ex5"})},
        InstallCase{.label = "EmptyListsStillGetTheirFolders",
                    .lists = {.experts = {}, .indicators = {}, .scripts = {}, .templates = {}},
                    .kit = {},
                    .before = {"MQL5/"},
                    .after = category_folders_with({})},
        InstallCase{.label = "BlankEntriesSkipped",
                    .lists = {.experts = {"", "  ", "E.ex5", "\t"}, .indicators = {" "}, .scripts = {}, .templates = {}},
                    .kit = {"E.ex5"},
                    .before = {"MQL5/Experts/"},
                    .after = category_folders_with({"MQL5/Experts/E.ex5 = kit E.ex5"})},
        InstallCase{.label = "EntryWithALeadingSpaceUsedUntrimmed",
                    .lists = {.experts = {" E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                    .kit = {" E.ex5", "E.ex5"},
                    .before = {"MQL5/Experts/E.ex5 = untouched"},
                    .after = category_folders_with({"MQL5/Experts/ E.ex5 = kit  E.ex5",
                                                    "MQL5/Experts/E.ex5 = untouched"})},
        InstallCase{.label = "EntryInTwoListsCopiedToBoth",
                    .lists = {.experts = {"Both.ex5"}, .indicators = {"Both.ex5"}, .scripts = {}, .templates = {}},
                    .kit = {"Both.ex5"},
                    .before = {"MQL5/"},
                    .after = category_folders_with({"MQL5/Experts/Both.ex5 = kit Both.ex5",
                                                    "MQL5/Indicators/Both.ex5 = kit Both.ex5"})},
        InstallCase{.label = "FolderPartsLandUnderTheLastComponent",
                    .lists = {.experts = {"sub\\X.ex5", "deep/er\\Y.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                    .kit = {"sub/X.ex5", "deep/er/Y.ex5"},
                    .before = {"MQL5/"},
                    .after = category_folders_with({"MQL5/Experts/X.ex5 = kit sub/X.ex5",
                                                    "MQL5/Experts/Y.ex5 = kit deep/er/Y.ex5"})},
        InstallCase{.label = "EarlierCopiesReplacedUnlistedFilesLeftAlone",
                    .lists = {.experts = {"E.ex5"}, .indicators = {}, .scripts = {}, .templates = {"T.tpl"}},
                    .kit = {"E.ex5", "T.tpl"},
                    .before = {"MQL5/Experts/E.ex5 = an earlier and longer version",
                               "MQL5/Experts/Retired.ex5 = no longer listed",
                               "MQL5/Profiles/Templates/T.tpl = earlier", "MQL5/Profiles/Templates/Mine.tpl = mine"},
                    .after = category_folders_with({"MQL5/Experts/E.ex5 = kit E.ex5",
                                                    "MQL5/Experts/Retired.ex5 = no longer listed",
                                                    "MQL5/Profiles/Templates/T.tpl = kit T.tpl",
                                                    "MQL5/Profiles/Templates/Mine.tpl = mine"})},
        InstallCase{.label = "NonAsciiNames",
                    .lists = {.experts = {"Vormalin_Ünïcode.ex5"}, .indicators = {}, .scripts = {}, .templates = {"Шаблон.tpl"}},
                    .kit = {"Vormalin_Ünïcode.ex5", "Шаблон.tpl"},
                    .before = {"MQL5/"},
                    .after = category_folders_with({"MQL5/Experts/Vormalin_Ünïcode.ex5 = kit Vormalin_Ünïcode.ex5",
                                                    "MQL5/Profiles/Templates/Шаблон.tpl = kit Шаблон.tpl"})}),
    [](const ::testing::TestParamInfo<InstallCase>& param) { return std::string(param.param.label); });

// A kit file that vanished after the source check: nothing of the terminal is touched, the
// earlier copies of the entries before and after it stay.
// ---------------------------------------------------------------------------------------
// Removal from one terminal

struct RemoveCase {
  const char* label;
  FileLists lists;
  Listing before;  // empty: no terminal folder
  // An empty list expects nothing at the terminal, which also fits a folder that is absent, as a
  // snapshot of a missing root is empty.
  Listing after;
};

void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.label; }

class RemoveFiles : public Deployment, public ::testing::WithParamInterface<RemoveCase> {};

// No kit is laid out here: removal works from the lists and the terminal folder alone, so files
// can be removed when the program folder lacks them.
TEST_P(RemoveFiles, DeletesTheListedFilesOnly) {
  // As with the install cases, an empty list has to leave the terminal folder absent and not
  // merely empty.
  if (!GetParam().before.empty()) lay_out(terminal("T"), GetParam().before);
  remove_files(terminal_text("T"), GetParam().lists);
  EXPECT_EQ(snapshot(terminal("T")), sorted(GetParam().after));
}

// Removal has to mirror the install's choice of target. For "sub\X.ex5" it deletes
// "MQL5/Experts/X.ex5", where the install puts the copy, and leaves "MQL5/Experts/sub/X.ex5"
// alone. A blank entry joined to a category folder would name the folder itself, so those entries
// must be skipped. Category folders stay even when they end up empty, and a name listed for
// experts leaves a file of the same name under indicators in place.
INSTANTIATE_TEST_SUITE_P(
    Deploy, RemoveFiles,
    ::testing::Values(
        RemoveCase{.label = "ListedFilesGoFoldersAndUnlistedFilesStay",
                   .lists = {.experts = {"E.ex5"}, .indicators = {"I.ex5"}, .scripts = {"S.ex5"}, .templates = {"T.tpl"}},
                   .before = category_folders_with({"MQL5/Experts/E.ex5 = e", "MQL5/Experts/Retired.ex5 = r",
                                                    "MQL5/Indicators/I.ex5 = i", "MQL5/Scripts/S.ex5 = s",
                                                    "MQL5/Profiles/Templates/T.tpl = t"}),
                   .after = category_folders_with({"MQL5/Experts/Retired.ex5 = r"})},
        RemoveCase{.label = "EachListFromItsOwnFolder",
                   .lists = {.experts = {"E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                   .before = {"MQL5/Experts/E.ex5 = e", "MQL5/Indicators/E.ex5 = i"},
                   .after = {"MQL5/", "MQL5/Experts/", "MQL5/Indicators/", "MQL5/Indicators/E.ex5 = i"}},
        RemoveCase{.label = "FolderPartsRemovedWhereInstallPutThem",
                   .lists = {.experts = {"sub\\X.ex5", "deep/Y.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                   .before = {"MQL5/Experts/X.ex5 = x", "MQL5/Experts/Y.ex5 = y", "MQL5/Experts/sub/X.ex5 = mine"},
                   .after = {"MQL5/", "MQL5/Experts/", "MQL5/Experts/sub/", "MQL5/Experts/sub/X.ex5 = mine"}},
        RemoveCase{.label = "BlankEntriesNeverNameTheFolder",
                   .lists = {.experts = {"", "  "}, .indicators = {"\t"}, .scripts = {}, .templates = {}},
                   .before = category_folders_with({}),
                   .after = category_folders_with({})},
        RemoveCase{.label = "EntryUsedUntrimmed",
                   .lists = {.experts = {" E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                   .before = {"MQL5/Experts/E.ex5 = e", "MQL5/Experts/ E.ex5 = spaced"},
                   .after = {"MQL5/", "MQL5/Experts/", "MQL5/Experts/E.ex5 = e"}},
        RemoveCase{.label = "NothingToRemove",
                   .lists = DEFAULT_CONFIG,
                   .before = {"MQL5/"},
                   .after = {"MQL5/"}},
        RemoveCase{.label = "TerminalFolderGone", .lists = DEFAULT_CONFIG, .before = {}, .after = {}}),
    [](const ::testing::TestParamInfo<RemoveCase>& param) { return std::string(param.param.label); });

// The three entries fix the order of work: A comes before the folder and is deleted, the folder
// raises the error, and B comes after it and stays. Removal thus follows the list and stops at the
// first failure, without undoing what it has done.
TEST_F(Deployment, AFolderAtARemovalTargetEndsTheRemovalThereAndStays) {
  // The file inside makes "Dir.ex5" a folder that is not empty, so the final snapshot shows that
  // neither the folder nor its content was deleted.
  lay_out(terminal("T"), {"MQL5/Experts/A.ex5 = a", "MQL5/Experts/Dir.ex5/inner = inner", "MQL5/Experts/B.ex5 = b"});
  const FileLists lists{.experts = {"A.ex5", "Dir.ex5", "B.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};
  // The expected message names this exact path, so the test also checks that the error points at
  // the target that caused it.
  const fs::path folder = terminal("T") / "MQL5" / "Experts" / "Dir.ex5";

  const auto error = fs_error_of([&] { remove_files(terminal_text("T"), lists); });

  // An assertion and not an expectation, because the next line reads the error and needs one to be
  // there.
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), describe(folder, std::make_error_code(std::errc::is_a_directory)).c_str());
  EXPECT_EQ(snapshot(terminal("T")), sorted({"MQL5/", "MQL5/Experts/", "MQL5/Experts/Dir.ex5/",
                                              "MQL5/Experts/Dir.ex5/inner = inner", "MQL5/Experts/B.ex5 = b"}));
}

// Removal must act on the link and not on what it points to, since the file behind it may lie
// outside the terminal and belong to something else.
TEST_F(Deployment, ALinkAtARemovalTargetIsRemovedAsALink) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  lay_out(dir / "outside", {"E.ex5 = keep me"});
  fs::create_directories(terminal("T") / "MQL5" / "Experts");
  fs::create_symlink(dir / "outside" / "E.ex5", terminal("T") / "MQL5" / "Experts" / "E.ex5");

  remove_files(terminal_text("T"), FileLists{.experts = {"E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});

  EXPECT_EQ(snapshot(terminal("T")), sorted({"MQL5/", "MQL5/Experts/"}));
  // The outside file must still exist with its old content, which rules out both deletion and
  // emptying through the link.
  EXPECT_EQ(snapshot(dir / "outside"), Listing{"E.ex5 = keep me"});
}

// Writing through a link whose target is absent would create that target. The install has to put a
// regular file in the link's place instead.
TEST_F(Deployment, ADanglingLinkAtACopyTargetCreatesNothingOutside) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack";
  put_kit({"E.ex5"});
  // The folder exists but holds no file, so a copy that followed the link would succeed and show
  // up in the snapshot of this folder.
  fs::create_directories(dir / "outside");
  fs::create_directories(terminal("T") / "MQL5" / "Experts");
  fs::create_symlink(dir / "outside" / "E.ex5", terminal("T") / "MQL5" / "Experts" / "E.ex5");

  install_kit_of(program(), terminal_text("T"), FileLists{.experts = {"E.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});

  EXPECT_EQ(snapshot(dir / "outside"), Listing{});
  // A snapshot writes a link as "-> link", so this content form also proves that the target is now
  // a real file.
  EXPECT_EQ(snapshot(terminal("T")), sorted(category_folders_with({"MQL5/Experts/E.ex5 = kit E.ex5"})));
}

// The window refuses such entries before any terminal is touched; should one reach the
// core anyway, it fails the terminal and touches nothing, in or out of it.
struct HostileCase {
  const char* label;
  const char* entry;
};

// Prints the entry and not the label, because the path text is what a failure has to be traced
// from.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.entry; }

class HostileEntry : public Deployment, public ::testing::WithParamInterface<HostileCase> {
 protected:
  // Places a file called "x.ex5" at several spots the entries could reach. From "MQL5/Experts",
  // "../x.ex5" leads to "MQL5/x.ex5" and "..\..\x.ex5" to the one in the terminal folder; from the
  // program folder, "../x.ex5" leads to the one in `dir`. Each has its own content, so an
  // overwrite or a deletion at these places changes the snapshot.
  void SetUp() override {
    put_kit({"ok.ex5", "x.ex5", "sub/x.ex5"});
    lay_out(terminal("T"), category_folders_with({"MQL5/Experts/x.ex5 = installed", "x.ex5 = terminal",
                                                  "MQL5/x.ex5 = mql5"}));
    lay_out(dir.path(), {"x.ex5 = outside"});
  }
  // The harmless "ok.ex5" comes first on purpose. If entries were checked one at a time during
  // copying, it would already be in the terminal when the bad entry is refused, and the comparison
  // would fail.
  FileLists lists() const {
    return FileLists{.experts = {"ok.ex5", GetParam().entry}, .indicators = {}, .scripts = {}, .templates = {}};
  }
};

TEST_P(HostileEntry, InstallAndRemovalRefuseItAndTouchNothing) {
  // Taken from the whole temporary folder, so it covers the program folder, the terminal and the
  // file beside them.
  const Listing before = snapshot(dir.path());
  EXPECT_TRUE(fs_error_of([&] { install_kit_of(program(), terminal_text("T"), lists()); }));
  // Runs on the tree the refused install left behind. Both calls are expectations, so a failure of
  // the first still lets the removal be tested.
  EXPECT_TRUE(fs_error_of([&] { remove_files(terminal_text("T"), lists()); }));
  EXPECT_EQ(snapshot(dir.path()), before);
}

// No case is skipped by platform, so backslashes, drive letters and network paths must be refused
// where they are not native syntax too. "sub\..\..\x" starts inside the folder and ends one level
// above it, so looking at the first component alone is not enough. "sub/" ends in a separator and
// leaves no file name to copy or delete.
INSTANTIATE_TEST_SUITE_P(
    Deploy, HostileEntry,
    ::testing::Values(HostileCase{"UpTwice", "..\\..\\x.ex5"}, HostileCase{"UpOnce", "../x.ex5"},
                      HostileCase{"Drive", "C:\\x.ex5"}, HostileCase{"Root", "/etc/x"},
                      HostileCase{"DownThenUpTwice", "sub\\..\\..\\x"}, HostileCase{"FolderItself", "sub/"},
                      HostileCase{"Parent", ".."}, HostileCase{"Unc", "\\\\server\\share\\x.ex5"}),
    [](const ::testing::TestParamInfo<HostileCase>& param) { return std::string(param.param.label); });

// ---------------------------------------------------------------------------------------
// Several terminals

class Terminals : public Deployment {
 protected:
  // Must stay in step with `installed` and with the kit in `SetUp`. Scripts are left empty, yet
  // their folder is still expected after an install.
  const FileLists lists{.experts = {"E.ex5"}, .indicators = {"I.ex5"}, .scripts = {}, .templates = {"T.tpl"}};
  // Sorted once here, so the tests can compare it directly with a snapshot, which is sorted as
  // well.
  const Listing installed = sorted(category_folders_with(
      {"MQL5/Experts/E.ex5 = kit E.ex5", "MQL5/Indicators/I.ex5 = kit I.ex5", "MQL5/Profiles/Templates/T.tpl = kit T.tpl"}));

  void SetUp() override { put_kit({"E.ex5", "I.ex5", "T.tpl"}); }

  // A folder where the terminal's indicator copy belongs: removal fails there.
  fs::path block(const std::string& name) {
    // The folder stands in the way of the install too, with the same error. The path is returned
    // so a test can build the expected message from it with `is_a_folder`.
    const fs::path folder = terminal(name) / "MQL5" / "Indicators" / "I.ex5";
    fs::create_directories(folder);
    return folder;
  }

  // The kit is prepared once and shared by all terminals of the call. The uninstall takes the same
  // route, so the kit files must be in place for either command.
  DeployOutcome serve(DeployCommand command, const std::vector<TerminalInfo>& terminals) const {
    return deploy_to_terminals(command, prepare_kit(program(), lists), terminals);
  }

  // The reason recorded for a terminal is expected to carry the same text as the file error
  // itself, path included.
  static std::string is_a_folder(const fs::path& path) {
    return describe(path, std::make_error_code(std::errc::is_a_directory));
  }
};

// The blocked terminal stands between two good ones, so Gamma being served proves that the run
// goes on after a failure and not only that earlier work is kept.
TEST_F(Terminals, InstallFailureOnOneTerminalLeavesTheOthersServed) {
  lay_out(terminal("Alpha"), {"MQL5/"});
  const fs::path blocked = block("Beta");

  const DeployOutcome outcome =
      serve(DeployCommand::Install, {terminal_info("Alpha"), terminal_info("Beta"), terminal_info("Gamma")});

  EXPECT_EQ(outcome.served(), 2);
  ASSERT_EQ(outcome.failures().size(), 1u);
  EXPECT_EQ(outcome.failures()[0].terminal.name, "Beta");
  EXPECT_EQ(outcome.failures()[0].reason.english(), is_a_folder(blocked));
  EXPECT_EQ(snapshot(terminal("Alpha")), installed);
  EXPECT_EQ(snapshot(terminal("Gamma")), installed);  // its folder did not exist before
  // The install must not clear the way by replacing the folder it met.
  EXPECT_TRUE(fs::is_directory(blocked));
}

// Failures are expected in the order the terminals were given, each with the path of its own
// blocked target.
TEST_F(Terminals, InstallFailingEverywhereServesNone) {
  const fs::path first = block("One");
  const fs::path second = block("Two");

  const DeployOutcome outcome = serve(DeployCommand::Install, {terminal_info("One"), terminal_info("Two")});

  EXPECT_EQ(outcome.served(), 0);
  ASSERT_EQ(outcome.failures().size(), 2u);
  EXPECT_EQ(outcome.failures()[0].terminal.name, "One");
  EXPECT_EQ(outcome.failures()[0].reason.english(), is_a_folder(first));
  EXPECT_EQ(outcome.failures()[1].terminal.name, "Two");
  EXPECT_EQ(outcome.failures()[1].reason.english(), is_a_folder(second));
}

// An added folder without MQL5, whether it was gone when the list was made or went since, is
// not found by either command: its own count, never served, nothing made or removed there.
TEST_F(Terminals, AnAddedFolderWithoutMql5IsNotFoundAndUntouched) {
  // Both commands run in the same temporary folder, so the second pass meets what the first left.
  // The install makes Alpha from nothing, as its origin keeps the default, and the uninstall then
  // clears it. Both count as served.
  for (const DeployCommand command : {DeployCommand::Install, DeployCommand::Uninstall}) {
    SCOPED_TRACE(command == DeployCommand::Install ? "install" : "uninstall");
    TerminalInfo listed_gone = terminal_info("Gone");
    listed_gone.origin = TerminalOrigin::Added;
    // Covers a folder already known to be gone when the list was made. The other record,
    // `emptied`, keeps the default, so its missing MQL5 has to be noticed when the command runs.
    listed_gone.found = false;
    lay_out(terminal("Emptied"), {"Experts/E.ex5 = e"});  // still there, its MQL5 gone since
    TerminalInfo emptied = terminal_info("Emptied");
    emptied.origin = TerminalOrigin::Added;
    const auto before = snapshot(terminal("Emptied"));

    // The ordinary terminal stands between the two missing ones, so one served and two not found
    // also shows that neither stops the run.
    const DeployOutcome outcome = serve(command, {listed_gone, terminal_info("Alpha"), emptied});

    EXPECT_EQ(outcome.served(), 1);
    EXPECT_EQ(outcome.count(TerminalResult::NotFound), 2);
    EXPECT_TRUE(outcome.failures().empty());
    ASSERT_EQ(outcome.terminals.size(), 3u);
    // Results keep the order of the input, so index 0 is the folder listed as gone.
    EXPECT_EQ(outcome.terminals[0].reason.english(),
              "There is no MQL5 folder in " + path_to_utf8(terminal("Gone")) +
                  " any more: the folder was moved or deleted.");
    EXPECT_FALSE(fs::exists(terminal("Gone")));
    EXPECT_EQ(snapshot(terminal("Emptied")), before);
  }
}

TEST_F(Terminals, UninstallCountsTerminalsWithNothingToRemoveAndSkipsFailures) {
  // A real install provides the copies to remove. It is asserted, because the counts below would
  // mean nothing without it.
  ASSERT_EQ(serve(DeployCommand::Install, {terminal_info("Installed")}).served(), 1);
  lay_out(terminal("Empty"), {"MQL5/"});
  const fs::path blocked = block("Blocked");
  // Adds an expert beside the blocking folder. Experts are handled before indicators, so this file
  // is gone by the time the removal fails.
  lay_out(terminal("Blocked"), {"MQL5/Experts/E.ex5 = e"});

  const DeployOutcome outcome = serve(
      DeployCommand::Uninstall,
      {terminal_info("Installed"), terminal_info("Blocked"), terminal_info("Empty"), terminal_info("Gone")});

  // Having nothing to remove counts as success: the three are Installed, Empty and Gone, and only
  // Blocked is left out.
  EXPECT_EQ(outcome.served(), 3);
  ASSERT_EQ(outcome.failures().size(), 1u);
  EXPECT_EQ(outcome.failures()[0].terminal.name, "Blocked");
  EXPECT_EQ(outcome.failures()[0].reason.english(), is_a_folder(blocked));
  EXPECT_EQ(snapshot(terminal("Installed")), sorted(category_folders_with({})));
  // Removal ended at the folder: the expert before it is gone, the folder stays.
  EXPECT_EQ(snapshot(terminal("Blocked")),
            sorted({"MQL5/", "MQL5/Experts/", "MQL5/Indicators/", "MQL5/Indicators/I.ex5/"}));
  // Uninstalling must not create the folder of a terminal that is absent.
  EXPECT_FALSE(fs::exists(terminal("Gone")));
}

}  // namespace
}  // namespace installer
