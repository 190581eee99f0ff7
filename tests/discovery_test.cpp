#include "terminals/discovery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/environment_variable.h"
#include "base/text.h"
#include "support/environment.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"
#include "terminals/environment.h"
#include "terminals/origin_text.h"
#include "terminals/path_text.h"

namespace fs = std::filesystem;

namespace installer {

// Readable records in failure messages (also used by the Wine prefix tests).
void PrintTo(const TerminalInfo& terminal, std::ostream* out) {
  *out << "{\"" << terminal.path << "\", \"" << terminal.name << "\"}";
}

namespace {

using test::TempDirTest;
using test::write_bytes;

const char SEP = terminal_path_separator();

using test::origin_utf16;

// Joins plain text and not paths, so nothing is normalised and the expected string shows exactly
// one added separator.
std::string join(std::string_view base, std::string_view name) { return std::string(base) + SEP + std::string(name); }

// Makes a symbolic link, or says why it cannot be made on this system.
std::optional<std::string> link_failure(const fs::path& target, const fs::path& link, bool to_folder) {
  // The overloads taking an error code do not throw on a refused link, which lets the caller skip
  // the test with the reason.
  std::error_code error;
  // Windows keeps links to folders and links to files apart, so the kind has to be stated even
  // when the target does not exist.
  if (to_folder) fs::create_directory_symlink(target, link, error);
  else fs::create_symlink(target, link, error);
  if (error) return "symbolic links cannot be made here: " + error.message();
  // Nothing means success, so callers treat a value as the reason for a failure.
  return std::nullopt;
}

// Sets the process's working folder for the lifetime of the object.
class WorkingFolder {
 public:
  // The old folder is stored by the initialiser, which runs before the body changes it.
  explicit WorkingFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
  // Leaving the folder matters for the clean-up of the temporary folder too, as some systems
  // refuse to delete a folder that is in use as the working folder.
  ~WorkingFolder() { fs::current_path(saved_); }
  // Two copies would each restore the folder, the later one possibly after something else had
  // changed it.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path saved_;
};

// Sets or removes one environment variable (value as UTF-8) for the lifetime of the object.
class EnvironmentOverride {
 public:
  // The old value is read in the initialiser list, before `set` overwrites it in the body.
  EnvironmentOverride(const char* name, const std::optional<std::string>& value)
      : name_(name), saved_(read_environment_variable(name)) {
    set(value);
  }
  // If the variable was unset before, `saved_` is empty and this removes it again, so unset does
  // not turn into set but empty.
  ~EnvironmentOverride() { set(saved_); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    test::set_environment_variable(name_, value);
  }

  // An owned copy, because the destructor needs the name after the constructor's argument may be
  // gone.
  std::string name_;
  std::optional<std::string> saved_;
};

// A terminal root folder under the test's temporary folder.
class ScanTest : public TempDirTest {
 protected:
  // Only a path: the root stays absent until a test creates it or adds a terminal.
  fs::path root() const { return dir / "Terminal"; }
  std::string root_text() const { return path_to_utf8(root()); }
  std::string path_of(std::string_view name) const { return join(root_text(), name); }

  // A terminal data folder with an MQL5 folder and, when given, an origin.txt naming its
  // install folder.
  void add_terminal(std::string_view name, const std::optional<std::string>& install_folder = std::nullopt) const {
    const fs::path folder = root() / path_from_utf8(name);
    // Also creates the root and the terminal folder on the way, so the first call is enough to set
    // up a scan.
    fs::create_directories(folder / "MQL5");
    // Without this file the scan has no install folder to take a name from, and the tests expect
    // "Unknown (<folder>)".
    if (install_folder) write_bytes(folder / "origin.txt", origin_utf16(*install_folder));
  }

  // The names directly inside the root in the listing's own order.
  std::vector<std::string> listing_order() const {
    // The order of a directory listing is unspecified, so it cannot be written into a test. The
    // tests rely on two listings of an unchanged folder agreeing.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root())) names.push_back(path_to_utf8(entry.path().filename()));
    return names;
  }
};

// ---------------------------------------------------------------------------------------
// The terminal root folder.

// How APPDATA joins its tail where no temporary folder can show it: a bare drive, which the
// scan tests below cannot make. Separators at the end and an empty APPDATA are shown there.
TEST(TerminalRoot, ABareDriveGetsOneSeparator) {
  // Joining "D:" and a name as Windows paths gives "D:MetaQuotes", which is relative to the
  // drive's current folder. The separator has to be put in explicitly.
  EXPECT_EQ(terminal_root("D:"), "D:" + std::string(1, SEP) + "MetaQuotes" + SEP + "Terminal");
}

// ---------------------------------------------------------------------------------------
// Scanning one root.

TEST_F(ScanTest, AbsentRootOrFileAsRootGivesEmptyList) {
  EXPECT_TRUE(scan_terminal_root(root_text()).empty());

  write_bytes(root(), "not a folder");
  EXPECT_TRUE(scan_terminal_root(root_text()).empty());
}

TEST_F(ScanTest, RootWithoutTerminalFoldersGivesEmptyList) {
  fs::create_directories(root());
  EXPECT_TRUE(scan_terminal_root(root_text()).empty());

  write_bytes(root() / "notes.txt", "x");
  // A file named MQL5 in the root makes neither the root nor the file itself a terminal.
  write_bytes(root() / "MQL5", "a file at the root");
  // An origin.txt alone is not enough: the entry must contain MQL5.
  write_bytes(root() / "NoMql5" / "origin.txt", "C:\\MT5\\Broker");
  // MQL5 lies two levels down here, and the scan looks only into the root's direct entries.
  fs::create_directories(root() / "Deeper" / "Sub" / "MQL5");
  // The whole name has to match, so a longer name starting with MQL5 does not count.
  fs::create_directories(root() / "Mql5Beside" / "MQL5x");

  EXPECT_TRUE(scan_terminal_root(root_text()).empty());
}

TEST_F(ScanTest, FolderOrFileNamedMql5MakesATerminal) {
  add_terminal("WithFolder", "C:\\Program Files\\Folder Broker");
  // An empty file is enough, as only the presence of the name is tested.
  write_bytes(root() / "WithFile" / "MQL5", "");
  // Written as plain bytes, while `add_terminal` writes UTF-16, so the names expected below cover
  // both encodings.
  write_bytes(root() / "WithFile" / "origin.txt", "C:\\Program Files\\File Broker");

  std::vector<TerminalInfo> expected;
  for (const auto& name : listing_order()) {
    expected.push_back({path_of(name), name == "WithFolder" ? "Folder Broker" : "File Broker"});
  }
  EXPECT_EQ(scan_terminal_root(root_text()), expected);
}

TEST_F(ScanTest, TerminalsComeInListingOrderHiddenOnesIncluded) {
  // Mixed case, digits, a dot, spaces and non-ASCII letters make it unlikely that a sorted result
  // would match the listing order by chance.
  for (const char* name : {"b", ".hidden", "A", "c10", "c9", "Ünïcødé 数据", "with space", "~tilde"}) add_terminal(name);
  fs::create_directories(root() / "between");  // no MQL5
  write_bytes(root() / "file.txt", "");

  std::vector<TerminalInfo> expected;
  for (const auto& name : listing_order()) {
    if (name == "between" || name == "file.txt") continue;
    expected.push_back({path_of(name), "Unknown (" + name + ")"});
  }
  // Guards the loop above: eight terminals were added, so a faulty filter cannot make the
  // comparison pass with too few.
  ASSERT_EQ(expected.size(), 8u);
  EXPECT_EQ(scan_terminal_root(root_text()), expected);
}

TEST_F(ScanTest, PathKeepsTheRootTextAsGiven) {
  add_terminal("T1", "C:\\MT5\\One");
  // The folder must exist, because on POSIX systems ".." is resolved through the real folder
  // before it.
  fs::create_directories(dir / "side");
  const std::string unnormalised = join(join(join(dir.text(), "side"), ".."), "Terminal");

  // The expected path still contains "side" and "..", so the scan must append to the text it was
  // given and not tidy it.
  const std::vector<TerminalInfo> expected = {{join(unnormalised, "T1"), "One"}};
  EXPECT_EQ(scan_terminal_root(unnormalised), expected);
}

// The name is the last component of the install folder, so two different folders can give the same
// one. Only the path tells such terminals apart.
TEST_F(ScanTest, TwoTerminalsMayShareADisplayName) {
  add_terminal("AAAA", "C:\\Program Files\\Same Broker");
  add_terminal("BBBB", "D:\\Other\\Same Broker");

  const auto terminals = scan_terminal_root(root_text());
  ASSERT_EQ(terminals.size(), 2u);
  EXPECT_NE(terminals[0].path, terminals[1].path);
  EXPECT_EQ(terminals[0].name, "Same Broker");
  EXPECT_EQ(terminals[1].name, "Same Broker");
}

TEST_F(ScanTest, LinksAreFollowedAndBrokenOnesSkipped) {
  fs::create_directories(root());
  fs::create_directories(dir / "Real" / "MQL5");
  write_bytes(dir / "Real" / "origin.txt", origin_utf16("C:\\MT5\\Linked Broker"));
  if (auto reason = link_failure(dir / "Real", root() / "Linked", true)) GTEST_SKIP() << *reason;
  // Once the first link could be made, the others are required to work, so from here a failure is
  // an error and not a reason to skip.
  ASSERT_EQ(link_failure(dir / "Gone", root() / "Broken", true), std::nullopt);
  write_bytes(dir / "file.txt", "");
  // A link that leads to a file has nothing inside it and is not a terminal.
  ASSERT_EQ(link_failure(dir / "file.txt", root() / "FileLink", false), std::nullopt);
  // MQL5 itself as a link: to a folder it counts, dangling it does not.
  fs::create_directories(dir / "RealMql5");
  fs::create_directories(root() / "LinkedMql5");
  ASSERT_EQ(link_failure(dir / "RealMql5", root() / "LinkedMql5" / "MQL5", true), std::nullopt);
  fs::create_directories(root() / "DanglingMql5");
  ASSERT_EQ(link_failure(dir / "NoMql5", root() / "DanglingMql5" / "MQL5", true), std::nullopt);

  std::vector<TerminalInfo> expected;
  for (const auto& name : listing_order()) {
    // The path keeps the link's own name inside the root, while the display name comes from the
    // origin.txt in the folder it leads to.
    if (name == "Linked") expected.push_back({path_of(name), "Linked Broker"});
    if (name == "LinkedMql5") expected.push_back({path_of(name), "Unknown (LinkedMql5)"});
  }
  EXPECT_EQ(scan_terminal_root(root_text()), expected);
}

TEST_F(ScanTest, EntriesThatCannotBeExaminedAreSkipped) {
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process without root's override rights (Linux only)";
  add_terminal("Locked");
  add_terminal("Open");
  write_bytes(root() / "Open" / "origin.txt", "C:\\MT5\\Secret");
  // The unreadable file costs the terminal only its display name; it is still listed.
  fs::permissions(root() / "Open" / "origin.txt", fs::perms::none);
  // Without rights on the folder, its MQL5 cannot be looked up, so the entry is left out and the
  // scan carries on with the others.
  fs::permissions(root() / "Locked", fs::perms::none);
  const std::string root_path = root_text();

  // The scan runs in a child process and its result comes back as text, so each record is
  // flattened into one line.
  const auto result = test::run_without_overrides([&] {
    std::string found;
    for (const auto& terminal : scan_terminal_root(root_path)) found += terminal.path + " = " + terminal.name + "\n";
    return found;
  });

  EXPECT_EQ(result, path_of("Open") + " = Unknown (Open)\n");
}

TEST_F(ScanTest, RootThatCannotBeListedGivesEmptyList) {
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process without root's override rights (Linux only)";
  add_terminal("T1");
  // Now the root itself cannot be read, unlike the test above, where only entries inside it are
  // closed.
  fs::permissions(root(), fs::perms::none);
  const std::string root_path = root_text();

  const auto result = test::run_without_overrides([&] {
    return std::to_string(scan_terminal_root(root_path).size());
  });

  // A count of zero shows that the scan returned an empty list and did not end in an error.
  EXPECT_EQ(result, "0");
}

TEST_F(ScanTest, AThousandTerminalsInListingOrder) {
  constexpr int COUNT = 1000;
  for (int i = 0; i < COUNT; ++i) {
    const std::string name = "T" + std::to_string(i);
    // Folder and broker share a number, such as "T12" and "Broker 12", so a name attached to the
    // wrong path is noticed.
    add_terminal(name, "C:\\Brokers\\Broker " + std::to_string(i));
  }

  // How fast is bench_scan's to measure; here only what comes out.
  const auto terminals = scan_terminal_root(root_text());

  // Asserted before the loop, which indexes the result by position.
  ASSERT_EQ(terminals.size(), static_cast<std::size_t>(COUNT));
  const auto order = listing_order();
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_EQ(terminals[i].path, path_of(order[i]));
    // Dropping the "T" leaves the number, so "T12" expects "Broker 12".
    ASSERT_EQ(terminals[i].name, "Broker " + order[i].substr(1));
  }
}

// ---------------------------------------------------------------------------------------
// get_mt5_folders with APPDATA set.

class AppdataScanTest : public TempDirTest {
 protected:
  // A roaming folder with a non-ASCII name holding one terminal.
  std::string make_appdata() const {
    // The non-ASCII folder name, together with the one in origin.txt, shows that both survive as
    // UTF-8.
    const std::string appdata = join(dir.text(), "Данные 数据");
    const fs::path terminal = path_from_utf8(appdata) / "MetaQuotes" / "Terminal" / "D0E8209F";
    fs::create_directories(terminal / "MQL5");
    write_bytes(terminal / "origin.txt", origin_utf16("C:\\Program Files\\Брокер MT5"));
    return appdata;
  }
};

TEST_F(AppdataScanTest, ScansTheRootBelowAppdata) {
  const std::string appdata = make_appdata();
  ScanEnvironment environment;
  environment.appdata = appdata;

  const std::vector<TerminalInfo> expected = {
      {join(join(join(appdata, "MetaQuotes"), "Terminal"), "D0E8209F"), "Брокер MT5"}};
  EXPECT_EQ(get_mt5_folders(environment), expected);
}

TEST_F(AppdataScanTest, AppdataEndingInSeparator) {
  const std::string appdata = make_appdata();
  std::vector<std::string> spellings = {appdata + SEP};
  if (test::on_windows()) spellings.push_back(appdata + "/");
  for (const auto& spelling : spellings) {
    ScanEnvironment environment;
    environment.appdata = spelling;
    const std::vector<TerminalInfo> expected = {
        {spelling + "MetaQuotes" + SEP + "Terminal" + SEP + "D0E8209F", "Брокер MT5"}};
    EXPECT_EQ(get_mt5_folders(environment), expected) << spelling;
  }
}

TEST_F(AppdataScanTest, EmptyAppdataIsRelativeToTheWorkingFolder) {
  fs::create_directories(dir / "MetaQuotes" / "Terminal" / "T1" / "MQL5");
  write_bytes(dir / "MetaQuotes" / "Terminal" / "T1" / "origin.txt", "C:\\MT5\\Relative");
  ScanEnvironment environment;
  environment.appdata = "";
  environment.home = dir.text();  // not looked at while APPDATA is set

  const WorkingFolder working(dir.path());
  const std::vector<TerminalInfo> expected = {{std::string("MetaQuotes") + SEP + "Terminal" + SEP + "T1", "Relative"}};
  EXPECT_EQ(get_mt5_folders(environment), expected);
}

TEST_F(AppdataScanTest, UnsetAppdataOnWindowsFindsNothing) {
  if (!test::on_windows()) GTEST_SKIP() << "elsewhere the Wine prefixes are searched";
  fs::create_directories(dir / ".wine" / "drive_c" / "Program Files" / "MT5" / "MQL5");
  write_bytes(dir / ".wine" / "drive_c" / "Program Files" / "MT5" / "terminal64.exe", "");
  ScanEnvironment environment;
  environment.home = dir.text();
  environment.wineprefix = path_to_utf8(dir / ".wine");

  EXPECT_TRUE(get_mt5_folders(environment).empty());
}

// ---------------------------------------------------------------------------------------
// The process environment.

TEST(ProcessEnvironment, ReadsAppdataAsUtf8) {
  // The emoji needs a surrogate pair in UTF-16, which covers the conversion from the wide
  // environment on Windows beyond the simple characters.
  const std::string value = "C:\\Users\\Пётр\\AppData\\Roaming 数据 😀";
  const EnvironmentOverride appdata("APPDATA", value);

  EXPECT_EQ(read_environment_variable("APPDATA"), value);
  EXPECT_EQ(ScanEnvironment::from_process().appdata, value);
}

TEST(ProcessEnvironment, UnsetVariableIsNothing) {
  const EnvironmentOverride unset("INSTALLER_TEST_UNSET_VARIABLE", std::nullopt);
  EXPECT_EQ(read_environment_variable("INSTALLER_TEST_UNSET_VARIABLE"), std::nullopt);
}

TEST(ProcessEnvironment, HomeAndWineprefixOnlyWhenAppdataUnset) {
  if (test::on_windows()) GTEST_SKIP() << "Windows reads no HOME nor WINEPREFIX";
  const EnvironmentOverride home("HOME", "/home/ann");
  const EnvironmentOverride wineprefix("WINEPREFIX", "/opt/prefix");
  {
    const EnvironmentOverride appdata("APPDATA", "");
    const ScanEnvironment environment = ScanEnvironment::from_process();
    EXPECT_EQ(environment.appdata, "");
    EXPECT_EQ(environment.home, std::nullopt);
    EXPECT_EQ(environment.wineprefix, std::nullopt);
  }
  {
    const EnvironmentOverride appdata("APPDATA", std::nullopt);
    const ScanEnvironment environment = ScanEnvironment::from_process();
    EXPECT_EQ(environment.appdata, std::nullopt);
    EXPECT_EQ(environment.home, "/home/ann");
    EXPECT_EQ(environment.wineprefix, "/opt/prefix");
  }
}

}  // namespace
}  // namespace installer
