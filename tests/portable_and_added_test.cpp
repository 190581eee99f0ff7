// The list beyond the APPDATA root: portable installations (named by origin.txt, one level
// below Program Files, the profile and the drive's root, and the running terminals' folders),
// each folder once, and the folders the user adds, remembered in a file of their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "cli/terminal_selection.h"
#include "deploy/failure_reason.h"
#include "base/fs_error.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "terminals/added_folders.h"
#include "terminals/discovery.h"
#include "terminals/display_names.h"
#include "terminals/portable_scan.h"
#include "terminals/terminal_list.h"
#include "base/file_lock.h"

#include <nlohmann/json.hpp>
#include <chrono>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::TempDirTest;
using test::write_bytes;

// A machine in a temporary folder: APPDATA, Program Files, Program Files (x86), a profile
// and a drive root, all empty to begin with.
class MachineTest : public TempDirTest {
 protected:
  // Builds a path as UTF-8 text and creates nothing, so a test can also name a folder that does
  // not exist.
  std::string folder(const char* name) const { return path_to_utf8(dir / name); }
  std::string appdata_terminal(const char* id) const {
    return path_to_utf8(dir / "appdata" / "MetaQuotes" / "Terminal" / id);
  }

  // Names the five roots without creating them; a root appears on disk once a test puts something
  // below it. The list of running terminals is left for the test to fill.
  ScanEnvironment environment() const {
    ScanEnvironment result;
    result.appdata = folder("appdata");
    result.program_files = folder("programs");
    result.program_files_x86 = folder("programs86");
    result.user_profile = folder("profile");
    result.system_drive = folder("drive");
    return result;
  }

  // A data folder below APPDATA whose origin.txt names `installation`.
  std::string add_appdata(const char* id, const std::string& installation) const {
    const std::string path = appdata_terminal(id);
    fs::create_directories(path_from_utf8(path) / "MQL5");
    // The line end is part of what the scan has to cope with: the tests compare the row's path
    // with `installation` without it. An empty `installation` leaves a file holding just the line
    // end.
    write_bytes(path_from_utf8(path) / "origin.txt", installation + "\r\n");
    return path;
  }

  // An installation folder, with terminal64.exe and, when asked, its own MQL5 (portable).
  static std::string add_installation(const std::string& path, bool portable) {
    // Returns `path` exactly as given, because the tests compare paths as text and the expected
    // spelling has to be the one used here.
    fs::create_directories(path_from_utf8(path));
    write_bytes(path_from_utf8(path) / "terminal64.exe", "MZ");
    if (portable) fs::create_directories(path_from_utf8(path) / "MQL5");
    return path;
  }

  // Keeps the order of the rows, so comparing the result with a list checks the order as well as
  // the contents.
  static std::vector<std::string> paths(const std::vector<TerminalInfo>& terminals) {
    std::vector<std::string> result;
    for (const TerminalInfo& terminal : terminals) result.push_back(terminal.path);
    return result;
  }
};

TEST_F(MachineTest, AppdataFirstThenPortableInstallationsFromEveryPlaceOnce) {
  const std::string elsewhere = add_installation(folder("elsewhere") + "/Broker MT5", true);
  const std::string plain = add_installation(folder("elsewhere") + "/Plain MT5", false);
  // One installation seen from two sides: this data folder gives an AppData row, and the folder
  // its origin.txt names gives a portable row of its own.
  const std::string twin = add_appdata("AAAA1111", elsewhere);
  add_appdata("BBBB2222", plain);  // its installation keeps no data: no portable row
  const std::string programs = add_installation(join_path(folder("programs"), "MetaTrader 5"), true);
  // Two near misses: a program without MQL5 here, and an MQL5 folder without a program on the next
  // line. Neither may add a row, so both would show up in the count below.
  add_installation(join_path(folder("programs"), "Only Program"), false);
  fs::create_directories(path_from_utf8(folder("programs")) / "Only MQL5" / "MQL5");
  const std::string programs86 = add_installation(join_path(folder("programs86"), "Old MT5"), true);
  const std::string profile = add_installation(join_path(folder("profile"), "Profile MT5"), true);
  const std::string root = add_installation(join_path(folder("drive"), "Root MT5"), true);
  add_installation(join_path(folder("drive"), "deeper/Too Deep"), true);  // one level only
  const std::string running = add_installation(folder("running") + "/Running MT5", true);
  const std::string running_without_data = add_installation(folder("running") + "/No Data", false);

  // `this->` is needed because the new variable already hides the method of the same name inside
  // its own initializer.
  ScanEnvironment environment = this->environment();
  // Running terminals: one new, one without MQL5, and the Program Files one by another spelling.
  environment.running_terminal_folders = {running, running_without_data, programs + "/./"};
  const std::vector<TerminalInfo> found = get_mt5_folders(environment);

  // Two AppData rows and six portable ones. This is an ASSERT because the checks below index up to
  // the last row and would read past the end of a shorter list.
  ASSERT_EQ(found.size(), 8u) << testing::PrintToString(paths(found));
  EXPECT_EQ(found[0].origin, TerminalOrigin::AppData);
  EXPECT_EQ(found[1].origin, TerminalOrigin::AppData);
  const std::vector<std::string> all = paths(found);
  // Skips the two AppData rows. What remains must follow the order of the sources: origin.txt,
  // Program Files, Program Files (x86), profile, drive root, running terminals. The Program Files
  // installation, also reported as running with "/./" at its end, appears once, in its first
  // spelling.
  const std::vector<std::string> portable(all.begin() + 2, all.end());
  EXPECT_EQ(portable, (std::vector<std::string>{elsewhere, programs, programs86, profile, root, running}));
  EXPECT_EQ(found[2].name, "Broker MT5 (portable)");
  EXPECT_EQ(found[3].name, "MetaTrader 5 (portable)");
  for (std::size_t i = 2; i < found.size(); ++i) EXPECT_EQ(found[i].origin, TerminalOrigin::Portable) << i;
  // Rows 3 and 4 are the ones from the two Program Files roots; row 2 came from an origin.txt and
  // row 5 from the profile, so they must not carry the mark.
  EXPECT_TRUE(found[3].below_program_files);
  EXPECT_TRUE(found[4].below_program_files);
  EXPECT_FALSE(found[2].below_program_files);
  EXPECT_FALSE(found[5].below_program_files);
  // The APPDATA terminal of the portable installation says where that runs from.
  const auto twin_row = std::find_if(found.begin(), found.end(), [&](const TerminalInfo& t) { return t.path == twin; });
  // Stops here if the row is missing, since the next check dereferences the iterator.
  ASSERT_NE(twin_row, found.end());
  EXPECT_EQ(twin_row->also_portable_from, elsewhere);
  for (const TerminalInfo& terminal : found) {
    if (terminal.path != twin) {
      EXPECT_TRUE(terminal.also_portable_from.empty()) << terminal.path;
    }
  }
}

TEST_F(MachineTest, OriginTxtNamingAFolderWithoutMql5OrNothingAddsNoRow) {
  // Three ways for origin.txt to lead nowhere: an installation without MQL5, a folder that does
  // not exist, and an empty line.
  add_appdata("A", add_installation(folder("x") + "/Ordinary", false));
  add_appdata("B", folder("x") + "/Missing");
  add_appdata("C", "");
  // The three data folders themselves are still listed; a useless origin.txt costs the extra
  // portable row, not the terminal.
  EXPECT_EQ(get_mt5_folders(environment()).size(), 3u);
}

TEST_F(MachineTest, UnsetPlacesAndADriveWithoutSeparatorAreHandled) {
  const std::string root = add_installation(folder("drive") + "/Root MT5", true);
  // Program Files, its x86 twin and the profile stay unset. An unset place must be skipped, not
  // searched as an empty path.
  ScanEnvironment environment;
  environment.appdata = folder("appdata");
  // The root already ends in a separator, and the expected path has a single one, so joining must
  // not add a second.
  environment.system_drive = folder("drive") + "/";
  EXPECT_EQ(paths(get_mt5_folders(environment)), std::vector<std::string>{root});
  // The two places that were set, APPDATA and the drive; the unset ones give no location.
  EXPECT_EQ(scan_locations(environment).size(), 2u);
}

// The remembered-folders file, and the list the window and the command line share.
class AddedFoldersTest : public MachineTest {
 protected:
  // Nothing in this fixture creates the "user" folder, so saving has to work when the file's
  // folder is not there yet.
  fs::path file() const { return dir / "user" / ADDED_FOLDERS_FILENAME; }

  // `origin` is written as it stands, so the caller supplies any line end. When it is empty no
  // origin.txt is made, which leaves the terminal to be named after its folder.
  std::string add_data_folder(const char* name, const std::string& origin = {}) const {
    const std::string path = folder(name);
    fs::create_directories(path_from_utf8(path) / "MQL5");
    if (!origin.empty()) write_bytes(path_from_utf8(path) / "origin.txt", origin);
    return path;
  }
};

TEST_F(AddedFoldersTest, SavedFoldersComeBackAfterTheScanAVanishedOneAsNotFound) {
  const std::string kept = add_data_folder("kept", "D:\\Brokers\\Named Broker\r\n");
  const std::string unnamed = add_data_folder("unnamed");
  const std::string vanished = add_data_folder("vanished");
  const std::string scanned = add_appdata("SCANNED", "C:\\x");
  // `scanned` is saved on purpose although the scan finds it too, to show that the two sources are
  // merged without a double row.
  save_remembered_folders(file(), {kept, unnamed, vanished, scanned});
  // Removed only after saving, so the file still names a folder that is gone.
  fs::remove_all(path_from_utf8(vanished));

  const RememberedFolders remembered = load_remembered_folders(file());
  ASSERT_TRUE(remembered.problems.empty());
  const std::vector<TerminalInfo> listed = list_terminals(environment(), remembered.folders);
  // The scanned folder is listed once, by the scan.
  EXPECT_EQ(paths(listed), (std::vector<std::string>{scanned, kept, unnamed, vanished}));
  // The name is the last part of the path in origin.txt, here "Named Broker"; the next row has no
  // origin.txt and takes its folder's own name.
  EXPECT_EQ(listed[1].name, "Named Broker");
  EXPECT_EQ(listed[2].name, "unnamed");
  EXPECT_EQ(listed[3].origin, TerminalOrigin::Added);
  EXPECT_TRUE(listed[2].found);
  EXPECT_FALSE(listed[3].found);
}

// A first run is not a problem to report, and `may_write` has to be true or the first folder could
// never be saved.
TEST_F(AddedFoldersTest, NoFileMeansNoFolders) {
  const RememberedFolders remembered = load_remembered_folders(file());
  EXPECT_TRUE(remembered.folders.empty());
  EXPECT_TRUE(remembered.problems.empty());
  EXPECT_TRUE(remembered.may_write);
}

TEST_F(AddedFoldersTest, ADamagedFileIsSetAsideNotDeletedNorOverwritten) {
  // Text that is not JSON, JSON that is not an object, "folders" of the wrong type, and an object
  // without "folders".
  for (const char* damaged : {"{not json", "[\"a\"]", "{\"folders\": \"x\"}", "{}"}) {
    SCOPED_TRACE(damaged);
    // Each round starts afresh; otherwise the ".damaged.1" of the round before would be taken and
    // the name expected below would be wrong.
    fs::remove_all(dir / "user");
    write_bytes(file(), damaged);
    // `+=` appends to the file name of a temporary copy, without adding a separator. With
    // ".damaged" taken, the damaged file has to move to the next free name, ".damaged.1".
    write_bytes(fs::path(file()) += ".damaged", "an earlier one");

    const RememberedFolders remembered = load_remembered_folders(file());
    EXPECT_TRUE(remembered.folders.empty());
    ASSERT_EQ(remembered.problems.size(), 1u);
    EXPECT_EQ(remembered.problems[0].code(), "remembered_folders_set_aside");
    EXPECT_NE(remembered.problems[0].english().find(".damaged.1"), std::string::npos) << remembered.problems[0].english();
    // Writing is allowed again because the damaged contents now live under another name and a new
    // file cannot destroy them.
    EXPECT_TRUE(remembered.may_write);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read_bytes(fs::path(file()) += ".damaged.1"), damaged);
    EXPECT_EQ(read_bytes(fs::path(file()) += ".damaged"), "an earlier one");
  }
}

// One bad entry costs only itself: the others stay, and the log says which and why.
TEST_F(AddedFoldersTest, AnUnusableEntryIsLeftOutAloneAndTheOthersStay) {
  const std::string kept = add_data_folder("kept");
  const std::string also = add_data_folder("also");
  // Messages count entries from 1: the empty text is entry 2, the number 7 entry 3, the relative
  // path entry 4 and null entry 5. Entries 1 and 6 are usable and keep their order.
  nlohmann::json document{{"folders", {kept, "", 7, "rel/term", nullptr, also}}};
  write_bytes(file(), document.dump());

  const RememberedFolders remembered = load_remembered_folders(file());
  EXPECT_EQ(remembered.folders, (std::vector<std::string>{kept, also}));
  EXPECT_TRUE(remembered.may_write);
  std::vector<std::string> problems;
  for (const Message& problem : remembered.problems) problems.push_back(problem.english());
  const std::string in = "' was left out: ";
  const std::string path = path_to_utf8(file());
  EXPECT_EQ(problems, (std::vector<std::string>{"Entry 2 of '" + path + in + "it is empty",
                                                "Entry 3 of '" + path + in + "it is not a text",
                                                "Entry 4 of '" + path + in + "'rel/term' is not a full path",
                                                "Entry 5 of '" + path + in + "it is not a text"}));
  // Never resolved against the current folder: no row for it.
  EXPECT_EQ(paths(list_terminals(environment(), remembered.folders)), (std::vector<std::string>{kept, also}));
  // A relative path is refused when it is added as well, not just when the file is read.
  EXPECT_THROW(remember_folder(file(), "rel/term"), MessageError);
}

// Each change is made to what the file holds at that moment, under its lock: two running
// copies never undo each other's additions or removals.
TEST_F(AddedFoldersTest, ChangesApplyToWhatTheFileHoldsNow) {
  const std::string a = add_data_folder("a");
  const std::string b = add_data_folder("b");
  const std::string c = add_data_folder("c");
  EXPECT_TRUE(remember_folder(file(), a).changed);
  EXPECT_TRUE(remember_folder(file(), b).changed);  // another copy, which read the file before a was added
  EXPECT_FALSE(remember_folder(file(), b + "/").changed);  // the same folder by another spelling
  // The returned list is what the file holds after the change, so the caller need not read it
  // again.
  const FolderListChange removed = forget_folder(file(), a);
  EXPECT_TRUE(removed.changed);
  EXPECT_EQ(removed.folders, std::vector<std::string>{b});
  // `c` was never remembered: forgetting it is no error, just no change.
  EXPECT_FALSE(forget_folder(file(), c).changed);
  EXPECT_EQ(load_remembered_folders(file()).folders, std::vector<std::string>{b});

  // A copy holding the lock makes the next one wait for it, then both changes stay.
  std::optional<FolderListChange> waited;
  // The lock is a file of its own beside the list, named with ".lock" at the end. Keeping it in an
  // optional lets the test release it before the scope ends.
  std::optional<FileLock> held(std::in_place, fs::path(file()) += ".lock");
  std::thread other([&] { waited = remember_folder(file(), c); });
  // Gives the other thread time to reach the lock. If it did not wait there, its change would
  // normally be finished by now and the next check would fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // EXPECT and not ASSERT: leaving the test at this point would destroy a thread that has not been
  // joined, which ends the whole program.
  EXPECT_FALSE(waited) << "the change did not wait for the lock";
  // Saving has to work while the lock is held here. The file held only `b`; it now holds `a` and
  // `b`, and the waiting thread must add `c` to that, not to what was there when it started.
  save_remembered_folders(file(), {a, b});  // the holder's own change
  // Released before joining; the other way round, this thread would wait for one that is waiting
  // for this lock.
  held.reset();
  other.join();
  ASSERT_TRUE(waited);
  EXPECT_EQ(load_remembered_folders(file()).folders, (std::vector<std::string>{a, b, c}));
}

// A file that stays locked (a copy that hangs) costs a bounded wait and an error, not a hang.
TEST_F(AddedFoldersTest, ALockHeldTooLongIsAnErrorAndTheFileIsUntouched) {
  save_remembered_folders(file(), {add_data_folder("a")});
  const std::string before = read_bytes(file());
  const FileLock held(fs::path(file()) += ".lock");
  // The folder "b" has its MQL5 and could be added, so the lock is what makes this fail.
  EXPECT_THROW(remember_folder(file(), add_data_folder("b")), FsError);
  EXPECT_EQ(read_bytes(file()), before);
}

TEST_F(AddedFoldersTest, FolderToAddNeedsMql5AndIsNotAddedTwiceByAnotherSpelling) {
  const std::string data = add_data_folder("data");
  fs::create_directories(dir / "empty");
  const std::vector<TerminalInfo> listed{added_terminal(data)};
  // A folder without MQL5 and one that does not exist get the same answer.
  EXPECT_EQ(check_folder_to_add(folder("empty"), listed), FolderCheck::NoMql5);
  EXPECT_EQ(check_folder_to_add(folder("missing"), listed), FolderCheck::NoMql5);
  EXPECT_EQ(check_folder_to_add(data + "/", listed), FolderCheck::AlreadyListed);
  EXPECT_EQ(check_folder_to_add(folder("empty") + "/../data", listed), FolderCheck::AlreadyListed);
  // The same folder is accepted against an empty list, so the refusals above came from the list
  // and not from the folder.
  EXPECT_EQ(check_folder_to_add(data, {}), FolderCheck::Accepted);
}

TEST(DisplayNames, TwinsShowWhatTellsThemApart) {
  const auto appdata = [](const std::string& id, const std::string& name) {
    // The id is the last part of the path, which is where the short ids come from. The origin
    // stays at its default; the rows that need another get it by index below, so the order of this
    // list matters.
    return TerminalInfo{"/t/" + id, name};
  };
  std::vector<TerminalInfo> terminals{
      appdata("0123456789ABCDEF0123456789ABCDEF", "Same Broker MT5"),
      appdata("FEDCBA9876543210FEDCBA9876543210", "Same Broker MT5"),
      appdata("AAAA", "Other"),
      {"/a/Same Broker MT5", "Same Broker MT5"},
      // Eight characters in common: the short ids grow until they differ.
      appdata("0F0F0F0F1111111111111111111111AA", "Twin Broker MT5"),
      appdata("0F0F0F0F2222222222222222222222BB", "Twin Broker MT5"),
      // The data folder of a terminal that also runs portable, and that portable row.
      appdata("C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0", "Runs Both MT5"),
      {"/programs/Runs Both MT5", "Runs Both MT5 (portable)"},
  };
  terminals[3].origin = TerminalOrigin::Added;
  terminals[6].also_portable_from = "/programs/Runs Both MT5";
  terminals[7].origin = TerminalOrigin::Portable;
  // A name that occurs once, "Other", stays bare. Data folders sharing a name get the start of
  // their id: eight characters, or nine where the first eight agree, as in 0F0F0F0F1 and
  // 0F0F0F0F2. The row added by hand shows its full path. The data folder whose installation is
  // also listed as portable is marked AppData, although the two names already differ as text.
  EXPECT_EQ(distinguishing_names_english(terminals),
            (std::vector<std::string>{"Same Broker MT5 (01234567)", "Same Broker MT5 (FEDCBA98)", "Other",
                                      "Same Broker MT5 (/a/Same Broker MT5)", "Twin Broker MT5 (0F0F0F0F1)",
                                      "Twin Broker MT5 (0F0F0F0F2)", "Runs Both MT5 (AppData)",
                                      "Runs Both MT5 (portable)"}));
  EXPECT_EQ(distinguishing_names(terminals)[6].code(), "label_appdata");

  // Another data folder of that name too: both what it is and its short id.
  terminals.push_back(appdata("D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1", "Runs Both MT5"));
  const std::vector<std::string> labels = distinguishing_names_english(terminals);
  // The mark alone no longer suffices, as two data folders now share the name. The new one has no
  // portable row of its own, so its short id is enough.
  EXPECT_EQ(labels[6], "Runs Both MT5 (AppData, C0C0C0C0)");
  EXPECT_EQ(labels[8], "Runs Both MT5 (D1D1D1D1)");

  // The very same id in two Wine prefixes: only the paths tell them apart.
  const std::vector<TerminalInfo> same_id{{"/p1/users/a/Terminal/SAMEIDSAMEID", "Broker"},
                                          {"/p2/users/a/Terminal/SAMEIDSAMEID", "Broker"}};
  EXPECT_EQ(distinguishing_names_english(same_id),
            (std::vector<std::string>{"Broker (/p1/users/a/Terminal/SAMEIDSAMEID)",
                                      "Broker (/p2/users/a/Terminal/SAMEIDSAMEID)"}));
}

TEST(DisplayNames, ShortIdsAreTheShortestUniqueStartOfAtLeastEightCharacters) {
  // ABCDEFGH is the whole of its id and the start of two others, so it cannot grow and stays as it
  // is. Those two share ABCDEFGHI and need ten characters to differ. SHORT has fewer than eight
  // and is kept whole. The last id has two bytes to a character: its eight characters are sixteen
  // bytes, so the cut must count characters and not bytes.
  const std::vector<TerminalInfo> terminals{{"/t/ABCDEFGH", ""},        {"/t/ABCDEFGHIJK", ""}, {"/t/ABCDEFGHIXY", ""},
                                            {"/t/12345678901234", ""}, {"/t/SHORT", ""},       {"/t/\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", ""}};
  EXPECT_EQ(short_folder_ids(terminals),
            (std::vector<std::string>{"ABCDEFGH", "ABCDEFGHIJ", "ABCDEFGHIX", "12345678", "SHORT",
                                      "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"}));
}

TEST(DisplayNames, ShortIdsGrowPastTheLongestStartSharedWithAnyRowWhereverItStands) {
  // The nearest names lie apart in the list, and one name is there twice (two Wine prefixes).
  const std::vector<TerminalInfo> terminals{{"/t/QQQQQQQQQQ1A", ""}, {"/t/ZZZZZZZZ", ""}, {"/t/QQQQQQQQQ0", ""},
                                            {"/u/ZZZZZZZZ", ""},     {"/t/ABCDEFGHIJKL", ""}, {"/t/QQQQQQQQQQ1B", ""}};
  EXPECT_EQ(short_folder_ids(terminals), (std::vector<std::string>{"QQQQQQQQQQ1A", "ZZZZZZZZ", "QQQQQQQQQ0",
                                                                    "ZZZZZZZZ", "ABCDEFGH", "QQQQQQQQQQ1B"}));
}

TEST(RightsHint, OnlyARefusalBelowProgramFilesGetsIt) {
  TerminalInfo below{"/programs/MT5", "MT5"};
  below.below_program_files = true;
  const TerminalInfo elsewhere{"/data/MT5", "MT5"};
  // Both terminals below are given this same error, so the hint depends on the terminal's
  // `below_program_files` and not on the path inside the error.
  const FsError denied("/programs/MT5/MQL5/Experts/EA.ex5", std::make_error_code(std::errc::permission_denied));
  const FsError full("/programs/MT5/MQL5/Experts/EA.ex5", std::make_error_code(std::errc::no_space_on_device));
  const std::string hint = " Start Vormalin Manager with 'Run as administrator' to change this folder.";
  EXPECT_EQ(failure_reason(below, denied).english(), std::string(denied.what()) + hint);
  EXPECT_EQ(failure_reason(below, denied).code(), "run_as_administrator");
  EXPECT_EQ(failure_reason(elsewhere, denied).english(), denied.what());
  EXPECT_EQ(failure_reason(elsewhere, denied).code(), "access_denied");
  // A full disk below Program Files gets no hint, since more rights would not help there.
  EXPECT_EQ(failure_reason(below, full).english(), full.what());
  EXPECT_EQ(failure_reason(below, full).code(), "disk_full");
}

TEST_F(AddedFoldersTest, CommandLineTakesAnyDataFolderAndAUniqueDisplayName) {
  const std::string outside = add_data_folder("outside");
  // These paths need not exist on disk: a name or an id is looked up in the list alone.
  const std::vector<TerminalInfo> listed{{"/t/A1", "Alpha"}, {"/t/B1", "Beta"}, {"/t/B2", "Beta"}};
  const TerminalSelection by_name = select_terminals(listed, {"Alpha"});
  ASSERT_TRUE(by_name.error.empty()) << by_name.error;
  EXPECT_EQ(paths(by_name.terminals), std::vector<std::string>{"/t/A1"});
  // Two terminals are called Beta, so the name is refused instead of one of them being picked.
  EXPECT_NE(select_terminals(listed, {"Beta"}).error, "");
  // `outside` is not in the list and is taken because it is a data folder; "B1" matches the last
  // part of a listed path. The result puts the listed terminal first, although the command line
  // named it second.
  const TerminalSelection by_folder = select_terminals(listed, {outside, "B1"});
  ASSERT_TRUE(by_folder.error.empty()) << by_folder.error;
  EXPECT_EQ(paths(by_folder.terminals), (std::vector<std::string>{"/t/B1", outside}));
  EXPECT_NE(select_terminals(listed, {folder("no such folder")}).error, "");
}

}  // namespace
}  // namespace installer
