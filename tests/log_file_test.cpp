// The diagnostic log: time-stamped lines appended to one file, rolled over to "<file>.1" at
// its limit, and skipped without a word when it cannot be written; and the per-user folder
// the window and the command line keep it in.

#include "base/log_file.h"
#include "base/log_folder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/failures.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::tree_listing;
using test::write_bytes;

const std::string LINE_END = test::on_windows() ? "\r\n" : "\n";
const std::string STAMP = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )";

// A regular expression for whole log lines holding these texts, in order.
std::regex log_of(const std::vector<std::string>& lines) {
  std::string pattern;
  for (const std::string& line : lines) pattern += STAMP + line + LINE_END;
  return std::regex(pattern);
}

using LogFile = test::TempDirTest;

TEST_F(LogFile, AppendsTimeStampedLinesAndMakesItsFolder) {
  const fs::path log = dir / "logs" / "deeper" / "VormalinManager.log";

  append_log_line(log, "Permission denied: '/x/installer_config.json'");
  append_log_line(log, "Error at Broker \xC3\xA9: Is a directory: '/t/MQL5/Experts/EA.ex5'");

  EXPECT_TRUE(std::regex_match(read_bytes(log), log_of({R"(Permission denied: '/x/installer_config\.json')",
                                                        "Error at Broker \xC3\xA9: Is a directory: "
                                                        R"('/t/MQL5/Experts/EA\.ex5')"})))
      << read_bytes(log);
}

TEST_F(LogFile, RollsOverToTheOlderFileAtTheLimitReplacingTheOldOne) {
  const fs::path log = dir / "app.log";
  const fs::path older = dir / "app.log.1";
  const std::uintmax_t limit = 40;  // two lines of 24 bytes pass it

  append_log_line(log, "one", limit);
  append_log_line(log, "two", limit);
  EXPECT_FALSE(fs::exists(older));
  EXPECT_TRUE(std::regex_match(read_bytes(log), log_of({"one", "two"})));

  append_log_line(log, "three", limit);
  EXPECT_TRUE(std::regex_match(read_bytes(older), log_of({"one", "two"})));
  EXPECT_TRUE(std::regex_match(read_bytes(log), log_of({"three"})));

  append_log_line(log, "four", limit);
  append_log_line(log, "five", limit);
  EXPECT_TRUE(std::regex_match(read_bytes(older), log_of({"three", "four"})));
  EXPECT_TRUE(std::regex_match(read_bytes(log), log_of({"five"})));
  EXPECT_EQ(tree_listing(dir.path()), (std::vector<std::string>{"app.log", "app.log.1"}));
}

TEST_F(LogFile, ALogThatCannotBeWrittenIsSkipped) {
  // Both hold for root: no file can be made below a file, nor opened where a folder is.
  write_bytes(dir / "plain", "a file, not a folder");
  std::filesystem::create_directories(dir / "folder.log");
  const auto before = tree_listing(dir.path());

  append_log_line(dir / "plain" / "app.log", "lost");
  append_log_line(dir / "folder.log", "lost", 1);  // at its "limit" too: no rename of the folder

  EXPECT_EQ(tree_listing(dir.path()), before);
  EXPECT_EQ(read_bytes(dir / "plain"), "a file, not a folder");
}

TEST_F(LogFile, AReadOnlyLogIsLeftAsItIs) {
  // File modes do not stop root: the append runs in a child without root's override rights.
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process without root's overrides (Linux)";
  const fs::path log = dir / "logs" / "app.log";
  write_bytes(log, "earlier\n");
  fs::permissions(log, fs::perms(0444));
  fs::permissions(dir / "logs", fs::perms(0555));

  const auto outcome = test::run_without_overrides([&]() -> std::string {
    append_log_line(log, "lost");
    append_log_line(log, "lost", 1);  // the roll-over is refused as well
    return "returned";
  });

  fs::permissions(dir / "logs", fs::perms(0755));
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, "returned");
  EXPECT_EQ(read_bytes(log), "earlier\n");
  EXPECT_EQ(tree_listing(dir / "logs"), std::vector<std::string>{"app.log"});
}

TEST_F(LogFile, TheUserLogFolderFollowsThePlatformsVariablesAndNeverARelativePath) {
  const fs::path local = dir / "Local";
  const fs::path xdg = dir / "xdg";
  const fs::path home = dir / "home";
  const fs::path relative = "relative";
  const fs::path below = fs::path("Vormalin") / "Vormalin Manager";
  struct Case {
    const char* what;
    LogFolderVariables variables;
    fs::path folder;
  };
  const Case cases[] = {
      {"Windows: LOCALAPPDATA", {local, std::nullopt, std::nullopt}, local / below},
      {"XDG_DATA_HOME before HOME", {std::nullopt, xdg, home}, xdg / below},
      {"HOME's .local/share without XDG_DATA_HOME", {std::nullopt, std::nullopt, home},
       home / ".local" / "share" / below},
      {"an empty XDG_DATA_HOME counts as unset", {std::nullopt, fs::path(), home}, home / ".local" / "share" / below},
      {"a relative XDG_DATA_HOME counts as unset", {std::nullopt, relative, home}, home / ".local" / "share" / below},
      {"only relative folders: no log", {relative, relative, relative}, fs::path()},
      {"nothing set: no log", {}, fs::path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(user_log_folder(c.variables), c.folder);
    EXPECT_EQ(user_log_file(c.variables), c.folder.empty() ? fs::path() : c.folder / "VormalinManager.log");
  }
}

}  // namespace
}  // namespace installer
