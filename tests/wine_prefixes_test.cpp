#include "terminals/wine_prefixes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/text.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace installer {

// GoogleTest finds this printer by argument-dependent lookup, so it has to be declared in the
// namespace of TerminalInfo and not in the unnamed one below. The definition must be linked into
// the same test program.
void PrintTo(const TerminalInfo& terminal, std::ostream* out);  // in discovery_test.cpp

namespace {

using test::TempDirTest;
using test::write_bytes;

// Both spellings are relative to a user's folder below drive_c/users.
constexpr const char* ROAMING = "AppData/Roaming";
constexpr const char* OLD_ROAMING = "Application Data";

// Builds Wine prefixes in a temporary home folder.
class WinePrefixTest : public TempDirTest {
 protected:
  void SetUp() override {
    if (test::on_windows()) GTEST_SKIP() << "Wine prefixes are searched only on Linux and macOS";
  }

  std::string home() const { return path_to_utf8(dir / "home"); }
  // Only spells the path and creates nothing; a prefix exists once one of the add helpers has put
  // something in it.
  std::string prefix(const char* name) const { return home() + "/" + name; }

  // Leaves appdata unset, which is the condition under which get_mt5_folders turns to the
  // prefixes.
  ScanEnvironment environment(const std::optional<std::string>& wineprefix = std::nullopt) const {
    ScanEnvironment result;
    result.home = home();
    result.wineprefix = wineprefix;
    return result;
  }

  // A terminal data folder in one user's roaming folder, with the record the scan should give.
  static TerminalInfo add_user_terminal(const std::string& prefix_path, const std::string& user, const char* roaming,
                                        const std::string& folder, const std::string& broker) {
    // Joined as text with forward slashes because the tests compare path strings, not files.
    const std::string path = prefix_path + "/drive_c/users/" + user + "/" + roaming + "/MetaQuotes/Terminal/" + folder;
    fs::create_directories(path_from_utf8(path) / "MQL5");
    // The expected name is the last component without the line end: "C:\Program Files\Alpha\r\n"
    // gives "Alpha".
    write_bytes(path_from_utf8(path) / "origin.txt", "C:\\Program Files\\" + broker + "\r\n");
    return {path, broker};
  }

  // An install folder below drive_c/<programs>, with the record a portable terminal gives.
  static TerminalInfo add_install(const std::string& prefix_path, const char* programs, const std::string& folder,
                                  bool with_program, bool with_mql5) {
    // "." stands for drive_c itself. It is dropped from the path, since "drive_c/./Root MT5" would
    // not equal the text expected from the scan.
    const std::string below = std::string_view(programs) == "." ? std::string() : "/" + std::string(programs);
    const std::string path = prefix_path + "/drive_c" + below + "/" + folder;
    fs::create_directories(path_from_utf8(path));
    if (with_program) write_bytes(path_from_utf8(path) / "terminal64.exe", "MZ");
    if (with_mql5) fs::create_directories(path_from_utf8(path) / "MQL5");
    // The record is returned even when the program or MQL5 was left out; callers ignore it then,
    // because the scan must not list such a folder.
    TerminalInfo terminal{path, folder + " (portable)"};
    terminal.origin = TerminalOrigin::Portable;
    // The prefix match also covers "Program Files (x86)"; "Trading/Accounts" and "users/ann" give
    // false.
    terminal.below_program_files = std::string_view(programs).starts_with("Program Files");
    return terminal;
  }

  // The names directly inside a folder in the listing's own order.
  static std::vector<std::string> listing_order(const std::string& folder) {
    // The standard leaves the order of directory_iterator unspecified, so it is taken from the
    // disk and not sorted. This relies on an unchanged folder being listed in the same order
    // again.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_from_utf8(folder)))
      names.push_back(path_to_utf8(entry.path().filename()));
    return names;
  }
};

TEST_F(WinePrefixTest, EveryUserAndBothRoamingSpellings) {
  const std::string mt5 = prefix(".mt5");
  std::map<std::string, std::vector<TerminalInfo>> by_user;
  by_user["alice"].push_back(add_user_terminal(mt5, "alice", ROAMING, "A1", "Alpha"));
  by_user["bob"].push_back(add_user_terminal(mt5, "bob", OLD_ROAMING, "B1", "Beta"));
  by_user["carol"].push_back(add_user_terminal(mt5, "carol", ROAMING, "C1", "Gamma"));
  // With both spellings present for one user, the terminals of the new one are expected first.
  by_user["carol"].push_back(add_user_terminal(mt5, "carol", OLD_ROAMING, "C2", "Delta"));
  fs::create_directories(path_from_utf8(mt5) / "drive_c" / "users" / "Public");
  write_bytes(path_from_utf8(mt5) / "drive_c" / "users" / "desktop.ini", "");

  std::vector<TerminalInfo> expected;
  for (const auto& user : listing_order(mt5 + "/drive_c/users")) {
    // Public and desktop.ini have no entry, so the lookup inserts an empty list and they add
    // nothing.
    for (const auto& terminal : by_user[user]) expected.push_back(terminal);
  }
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(scan_wine_prefixes(environment()), expected);
}

TEST_F(WinePrefixTest, PortableInstallsNeedProgramAndMql5AndComeAfterUserRoots) {
  const std::string wine = prefix(".wine");
  const TerminalInfo user_terminal = add_user_terminal(wine, "ann", ROAMING, "T1", "Roaming Broker");
  const TerminalInfo portable = add_install(wine, "Program Files", "MetaTrader 5", true, true);
  add_install(wine, "Program Files", "Program Only", true, false);
  add_install(wine, "Program Files", "MQL5 Only", false, true);
  // A program lying directly in Program Files is not an install folder and must add no terminal.
  write_bytes(path_from_utf8(wine) / "drive_c" / "Program Files" / "terminal64.exe", "MZ");
  const TerminalInfo older = add_install(wine, "Program Files (x86)", "Old MT5", true, true);

  const std::vector<TerminalInfo> expected = {user_terminal, portable, older};
  EXPECT_EQ(scan_wine_prefixes(environment()), expected);
}

TEST_F(WinePrefixTest, PrefixesInOrderMissingOnesSkipped) {
  const std::string custom = path_to_utf8(dir / "custom prefix");
  // All three terminals share the folder name X, so dropping duplicates by folder name instead of
  // by location would lose two of them.
  const TerminalInfo in_custom = add_user_terminal(custom, "ann", ROAMING, "X", "Custom");
  const TerminalInfo in_mt5 = add_user_terminal(prefix(".mt5"), "ann", ROAMING, "X", "Mt5");
  const TerminalInfo in_wine = add_user_terminal(prefix(".wine"), "ann", ROAMING, "X", "Wine");

  EXPECT_EQ(scan_wine_prefixes(environment(custom)), (std::vector<TerminalInfo>{in_custom, in_mt5, in_wine}));

  fs::remove_all(path_from_utf8(prefix(".mt5")));
  const std::string missing = path_to_utf8(dir / "no such prefix");
  EXPECT_EQ(scan_wine_prefixes(environment(missing)), (std::vector<TerminalInfo>{in_wine}));
}

TEST_F(WinePrefixTest, NoHomeAndNoWineprefixSearchNothing) {
  add_user_terminal(prefix(".wine"), "ann", ROAMING, "X", "Wine");

  EXPECT_TRUE(scan_wine_prefixes(ScanEnvironment{}).empty());
  ScanEnvironment empty_values;
  empty_values.home = "";
  empty_values.wineprefix = "";
  EXPECT_TRUE(scan_wine_prefixes(empty_values).empty());
}

TEST_F(WinePrefixTest, PrefixReachedTwiceIsScannedOnce) {
  add_user_terminal(prefix(".wine"), "ann", ROAMING, "X", "Wine");
  add_install(prefix(".wine"), "Program Files", "MetaTrader 5", true, true);
  std::vector<std::string> spellings = {prefix(".wine"), prefix(".wine") + "/", home() + "/./.wine"};
  // The link is an extra spelling, left out where the system refuses to create one.
  std::error_code error;
  fs::create_directory_symlink(path_from_utf8(prefix(".wine")), dir / "linked prefix", error);
  if (!error) spellings.push_back(path_to_utf8(dir / "linked prefix"));

  for (const auto& wineprefix : spellings) {
    const auto terminals = scan_wine_prefixes(environment(wineprefix));
    // One roaming terminal and one portable install; a prefix scanned twice would give four.
    ASSERT_EQ(terminals.size(), 2u) << wineprefix;
    // WINEPREFIX is searched before the home's own prefixes, so the paths keep its spelling.
    for (const auto& terminal : terminals) EXPECT_TRUE(terminal.path.starts_with(wineprefix)) << terminal.path;
  }
}

TEST_F(WinePrefixTest, TerminalFolderReachedTwiceIsListedOnce) {
  const std::string wine = prefix(".wine");
  add_user_terminal(wine, "ann", ROAMING, "X", "Wine");
  // Some Wine versions make the old spelling a link to the new folder.
  std::error_code error;
  fs::create_directory_symlink(path_from_utf8(wine + "/drive_c/users/ann/" + ROAMING),
                               path_from_utf8(wine + "/drive_c/users/ann/" + OLD_ROAMING), error);
  // Without the link there would be no second way to the folder, and the test would prove nothing.
  ASSERT_FALSE(error) << error.message();
  // A portable install whose data folder is also linked into the roaming root.
  const TerminalInfo portable = add_install(wine, "Program Files", "MetaTrader 5", true, true);
  fs::create_directory_symlink(path_from_utf8(portable.path),
                               path_from_utf8(wine + "/drive_c/users/ann/" + ROAMING + "/MetaQuotes/Terminal/Linked"),
                               error);
  ASSERT_FALSE(error) << error.message();

  const auto terminals = scan_wine_prefixes(environment());
  std::vector<std::string> paths;
  for (const auto& found : terminals) paths.push_back(found.path);
  const std::string root = wine + "/drive_c/users/ann/" + ROAMING + "/MetaQuotes/Terminal/";
  std::vector<std::string> expected;
  // Expects X and Linked only. The roaming root is searched before the program folders, so the
  // portable install is kept under its linked path and its own path is absent.
  for (const auto& name : listing_order(root)) expected.push_back(root + name);
  EXPECT_EQ(paths, expected);
}

TEST_F(WinePrefixTest, PortableInstallsAlsoBelowTheProfileAtDriveCAndWhereOriginTxtPoints) {
  const std::string wine = prefix(".wine");
  TerminalInfo named = add_user_terminal(wine, "ann", ROAMING, "T1", "Deep");
  // Replaces the helper's origin.txt so that it leads to the install created below; the last
  // component, and with it the name, stays "Deep".
  write_bytes(path_from_utf8(named.path) / "origin.txt", "C:\\Trading\\Accounts\\Deep\r\n");
  TerminalInfo unnamed = add_user_terminal(wine, "ann", ROAMING, "T2", "NoData");
  write_bytes(path_from_utf8(unnamed.path) / "origin.txt", "C:\\Trading\\NoData\r\n");
  const TerminalInfo deep = add_install(wine, "Trading/Accounts", "Deep", true, true);
  add_install(wine, "Trading", "NoData", true, false);  // no MQL5: an ordinary installation
  const TerminalInfo in_profile = add_install(wine, "users/ann", "Profile MT5", true, true);
  const TerminalInfo at_root = add_install(wine, ".", "Root MT5", true, true);
  // No origin.txt here names this folder, so it must be missing from the result.
  add_install(wine, "Trading/Accounts", "Two Levels Down", true, true);  // found only through origin.txt

  TerminalInfo twin = named;
  // Both records stay in the list: the roaming one notes the portable folder its origin.txt names,
  // and that folder has its own entry. T2 gets no such note because NoData lacks MQL5.
  twin.also_portable_from = deep.path;
  const std::vector<TerminalInfo> found = scan_wine_prefixes(environment());
  std::vector<TerminalInfo> expected = {twin, unnamed, deep, in_profile, at_root};
  // The listing order of the user folder decides the roaming order.
  if (found.size() == expected.size() && found[0].path == unnamed.path) std::swap(expected[0], expected[1]);
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].path, expected[i].path) << i;
    EXPECT_EQ(found[i].name, expected[i].name) << i;
    EXPECT_EQ(found[i].also_portable_from, expected[i].also_portable_from) << i;
  }
}

TEST_F(WinePrefixTest, OnlyAnUnsetAppdataLeadsToThePrefixes) {
  const TerminalInfo terminal = add_user_terminal(prefix(".mt5"), "ann", ROAMING, "X", "Mt5");

  ScanEnvironment unset = environment();
  EXPECT_EQ(get_mt5_folders(unset), std::vector<TerminalInfo>{terminal});

  ScanEnvironment empty = environment();
  empty.appdata = "";
  for (const auto& found : get_mt5_folders(empty)) EXPECT_FALSE(found.path.starts_with(home())) << found.path;
}

TEST(WinePrefixesOnWindows, AreNeverSearched) {
  if (!test::on_windows()) GTEST_SKIP() << "elsewhere they are searched";
  test::TempDir dir;
  const std::string wine = path_to_utf8(dir / ".wine");
  fs::create_directories(dir / ".wine" / "drive_c" / "Program Files" / "MT5" / "MQL5");
  write_bytes(dir / ".wine" / "drive_c" / "Program Files" / "MT5" / "terminal64.exe", "MZ");
  ScanEnvironment environment;
  environment.home = dir.text();
  environment.wineprefix = wine;

  EXPECT_TRUE(scan_wine_prefixes(environment).empty());
}

}  // namespace
}  // namespace installer
