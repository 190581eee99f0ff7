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
  std::string folder(const char* name) const { return path_to_utf8(dir / name); }
  std::string appdata_terminal(const char* id) const {
    return path_to_utf8(dir / "appdata" / "MetaQuotes" / "Terminal" / id);
  }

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
    write_bytes(path_from_utf8(path) / "origin.txt", installation + "\r\n");
    return path;
  }

  // An installation folder, with terminal64.exe and, when asked, its own MQL5 (portable).
  static std::string add_installation(const std::string& path, bool portable) {
    fs::create_directories(path_from_utf8(path));
    write_bytes(path_from_utf8(path) / "terminal64.exe", "MZ");
    if (portable) fs::create_directories(path_from_utf8(path) / "MQL5");
    return path;
  }

  static std::vector<std::string> paths(const std::vector<TerminalInfo>& terminals) {
    std::vector<std::string> result;
    for (const TerminalInfo& terminal : terminals) result.push_back(terminal.path);
    return result;
  }
};

TEST_F(MachineTest, AppdataFirstThenPortableInstallationsFromEveryPlaceOnce) {
  const std::string elsewhere = add_installation(folder("elsewhere") + "/Broker MT5", true);
  const std::string plain = add_installation(folder("elsewhere") + "/Plain MT5", false);
  const std::string twin = add_appdata("AAAA1111", elsewhere);
  add_appdata("BBBB2222", plain);  // its installation keeps no data: no portable row
  const std::string programs = add_installation(join_path(folder("programs"), "MetaTrader 5"), true);
  add_installation(join_path(folder("programs"), "Only Program"), false);
  fs::create_directories(path_from_utf8(folder("programs")) / "Only MQL5" / "MQL5");
  const std::string programs86 = add_installation(join_path(folder("programs86"), "Old MT5"), true);
  const std::string profile = add_installation(join_path(folder("profile"), "Profile MT5"), true);
  const std::string root = add_installation(join_path(folder("drive"), "Root MT5"), true);
  add_installation(join_path(folder("drive"), "deeper/Too Deep"), true);  // one level only
  const std::string running = add_installation(folder("running") + "/Running MT5", true);
  const std::string running_without_data = add_installation(folder("running") + "/No Data", false);

  ScanEnvironment environment = this->environment();
  // Running terminals: one new, one without MQL5, and the Program Files one by another spelling.
  environment.running_terminal_folders = {running, running_without_data, programs + "/./"};
  const std::vector<TerminalInfo> found = get_mt5_folders(environment);

  ASSERT_EQ(found.size(), 8u) << testing::PrintToString(paths(found));
  EXPECT_EQ(found[0].origin, TerminalOrigin::AppData);
  EXPECT_EQ(found[1].origin, TerminalOrigin::AppData);
  const std::vector<std::string> all = paths(found);
  const std::vector<std::string> portable(all.begin() + 2, all.end());
  EXPECT_EQ(portable, (std::vector<std::string>{elsewhere, programs, programs86, profile, root, running}));
  EXPECT_EQ(found[2].name, "Broker MT5 (portable)");
  EXPECT_EQ(found[3].name, "MetaTrader 5 (portable)");
  for (std::size_t i = 2; i < found.size(); ++i) EXPECT_EQ(found[i].origin, TerminalOrigin::Portable) << i;
  EXPECT_TRUE(found[3].below_program_files);
  EXPECT_TRUE(found[4].below_program_files);
  EXPECT_FALSE(found[2].below_program_files);
  EXPECT_FALSE(found[5].below_program_files);
  // The APPDATA terminal of the portable installation says where that runs from.
  const auto twin_row = std::find_if(found.begin(), found.end(), [&](const TerminalInfo& t) { return t.path == twin; });
  ASSERT_NE(twin_row, found.end());
  EXPECT_EQ(twin_row->also_portable_from, elsewhere);
  for (const TerminalInfo& terminal : found) {
    if (terminal.path != twin) {
      EXPECT_TRUE(terminal.also_portable_from.empty()) << terminal.path;
    }
  }
}

TEST_F(MachineTest, OriginTxtNamingAFolderWithoutMql5OrNothingAddsNoRow) {
  add_appdata("A", add_installation(folder("x") + "/Ordinary", false));
  add_appdata("B", folder("x") + "/Missing");
  add_appdata("C", "");
  EXPECT_EQ(get_mt5_folders(environment()).size(), 3u);
}

TEST_F(MachineTest, UnsetPlacesAndADriveWithoutSeparatorAreHandled) {
  const std::string root = add_installation(folder("drive") + "/Root MT5", true);
  ScanEnvironment environment;
  environment.appdata = folder("appdata");
  environment.system_drive = folder("drive") + "/";
  EXPECT_EQ(paths(get_mt5_folders(environment)), std::vector<std::string>{root});
  EXPECT_EQ(scan_locations(environment).size(), 2u);
}

// The remembered-folders file, and the list the window and the command line share.
class AddedFoldersTest : public MachineTest {
 protected:
  fs::path file() const { return dir / "user" / ADDED_FOLDERS_FILENAME; }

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
  save_remembered_folders(file(), {kept, unnamed, vanished, scanned});
  fs::remove_all(path_from_utf8(vanished));

  const RememberedFolders remembered = load_remembered_folders(file());
  ASSERT_FALSE(remembered.problem);
  const std::vector<TerminalInfo> listed = list_terminals(environment(), remembered.folders);
  // The scanned folder is listed once, by the scan.
  EXPECT_EQ(paths(listed), (std::vector<std::string>{scanned, kept, unnamed, vanished}));
  EXPECT_EQ(listed[1].name, "Named Broker");
  EXPECT_EQ(listed[2].name, "unnamed");
  EXPECT_EQ(listed[3].origin, TerminalOrigin::Added);
  EXPECT_TRUE(listed[2].found);
  EXPECT_FALSE(listed[3].found);
}

TEST_F(AddedFoldersTest, NoFileMeansNoFolders) {
  const RememberedFolders remembered = load_remembered_folders(file());
  EXPECT_TRUE(remembered.folders.empty());
  EXPECT_FALSE(remembered.problem);
  EXPECT_TRUE(remembered.may_write);
}

TEST_F(AddedFoldersTest, ADamagedFileIsSetAsideNotDeletedNorOverwritten) {
  for (const char* damaged : {"{not json", "[\"a\"]", "{\"folders\": [1]}", "{\"folders\": \"x\"}"}) {
    SCOPED_TRACE(damaged);
    fs::remove_all(dir / "user");
    write_bytes(file(), damaged);
    write_bytes(fs::path(file()) += ".damaged", "an earlier one");

    const RememberedFolders remembered = load_remembered_folders(file());
    EXPECT_TRUE(remembered.folders.empty());
    ASSERT_TRUE(remembered.problem);
    EXPECT_NE(remembered.problem->english().find(".damaged.1"), std::string::npos) << remembered.problem->english();
    EXPECT_TRUE(remembered.may_write);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read_bytes(fs::path(file()) += ".damaged.1"), damaged);
    EXPECT_EQ(read_bytes(fs::path(file()) += ".damaged"), "an earlier one");
  }
}

TEST_F(AddedFoldersTest, FolderToAddNeedsMql5AndIsNotAddedTwiceByAnotherSpelling) {
  const std::string data = add_data_folder("data");
  fs::create_directories(dir / "empty");
  const std::vector<TerminalInfo> listed{added_terminal(data)};
  EXPECT_EQ(check_folder_to_add(folder("empty"), listed), FolderCheck::NoMql5);
  EXPECT_EQ(check_folder_to_add(folder("missing"), listed), FolderCheck::NoMql5);
  EXPECT_EQ(check_folder_to_add(data + "/", listed), FolderCheck::AlreadyListed);
  EXPECT_EQ(check_folder_to_add(folder("empty") + "/../data", listed), FolderCheck::AlreadyListed);
  EXPECT_EQ(check_folder_to_add(data, {}), FolderCheck::Accepted);
}

TEST(DisplayNames, TwinsShowTheShortIdOrTheirFolder) {
  std::vector<TerminalInfo> terminals{{"/t/0123456789ABCDEF0123456789ABCDEF", "Same Broker MT5"},
                                      {"/t/FEDCBA9876543210FEDCBA9876543210", "Same Broker MT5"},
                                      {"/t/AAAA", "Other"},
                                      {"/a/Same Broker MT5", "Same Broker MT5"}};
  terminals[3].origin = TerminalOrigin::Added;
  EXPECT_EQ(distinguishing_names(terminals),
            (std::vector<std::string>{"Same Broker MT5 (01234567)", "Same Broker MT5 (FEDCBA98)", "Other",
                                      "Same Broker MT5 (/a/Same Broker MT5)"}));
}

TEST(RightsHint, OnlyARefusalBelowProgramFilesGetsIt) {
  TerminalInfo below{"/programs/MT5", "MT5"};
  below.below_program_files = true;
  const TerminalInfo elsewhere{"/data/MT5", "MT5"};
  const FsError denied("/programs/MT5/MQL5/Experts/EA.ex5", std::make_error_code(std::errc::permission_denied));
  const FsError full("/programs/MT5/MQL5/Experts/EA.ex5", std::make_error_code(std::errc::no_space_on_device));
  const std::string hint = " Start Vormalin Manager with 'Run as administrator' to change this folder.";
  EXPECT_EQ(failure_reason(below, denied).english(), std::string(denied.what()) + hint);
  EXPECT_EQ(failure_reason(below, denied).code(), "run_as_administrator");
  EXPECT_EQ(failure_reason(elsewhere, denied).english(), denied.what());
  EXPECT_EQ(failure_reason(elsewhere, denied).code(), "access_denied");
  EXPECT_EQ(failure_reason(below, full).english(), full.what());
  EXPECT_EQ(failure_reason(below, full).code(), "disk_full");
}

TEST_F(AddedFoldersTest, CommandLineTakesAnyDataFolderAndAUniqueDisplayName) {
  const std::string outside = add_data_folder("outside");
  const std::vector<TerminalInfo> listed{{"/t/A1", "Alpha"}, {"/t/B1", "Beta"}, {"/t/B2", "Beta"}};
  const TerminalSelection by_name = select_terminals(listed, {"Alpha"});
  ASSERT_TRUE(by_name.error.empty()) << by_name.error;
  EXPECT_EQ(paths(by_name.terminals), std::vector<std::string>{"/t/A1"});
  EXPECT_NE(select_terminals(listed, {"Beta"}).error, "");
  const TerminalSelection by_folder = select_terminals(listed, {outside, "B1"});
  ASSERT_TRUE(by_folder.error.empty()) << by_folder.error;
  EXPECT_EQ(paths(by_folder.terminals), (std::vector<std::string>{"/t/B1", outside}));
  EXPECT_NE(select_terminals(listed, {folder("no such folder")}).error, "");
}

}  // namespace
}  // namespace installer
