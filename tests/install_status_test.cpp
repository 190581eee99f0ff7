#include "deploy/install_status.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/deploy.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::on_windows;

// Two experts, one indicator and one template: four files per terminal.
const FileLists KIT_LISTS{
    .experts = {"Alpha.ex5", "Beta.ex5"},
    .indicators = {"Gamma.ex5"},
    .scripts = {},
    .templates = {"chart.tpl"},
};

// A program folder with the kit of KIT_LISTS and terminal data folders beside it; terminals
// are filled by the real install, then altered.
class InstallStatusTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    for (const std::string name : {"Alpha.ex5", "Beta.ex5", "Gamma.ex5", "chart.tpl"})
      test::write_bytes(program() / name, "kit " + name);
  }

 public:  // the alterations of the state table reach the folders through these
  fs::path program() const { return dir / "program"; }
  fs::path terminal(const std::string& name = "T") const { return dir / "terminals" / name; }
  fs::path experts(const std::string& name = "T") const { return terminal(name) / "MQL5" / "Experts"; }

 protected:

  void install(const std::string& name = "T", const FileLists& lists = KIT_LISTS) {
    fs::create_directories(terminal(name));
    ASSERT_NO_THROW(install_kit(prepare_kit(program(), lists), terminal(name)));
  }

  // The status without its lists of files, which the cases of counts leave aside.
  InstallStatus status_in(const std::string& name = "T", const FileLists& lists = KIT_LISTS) const {
    InstallStatus status = full_status_in(name, lists);
    status.differing.clear();
    status.missing.clear();
    return status;
  }
  InstallStatus full_status_in(const std::string& name = "T", const FileLists& lists = KIT_LISTS) const {
    return kit_status(prepare_kit(program(), lists), terminal(name));
  }
};

struct StateCase {
  const char* name;
  bool install_first;
  std::function<void(const InstallStatusTest&)> alter;
  InstallStatus expected;
};

TEST_F(InstallStatusTest, StatesFollowWhatLiesAtEachCopyTarget) {
  const auto later = [](const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5)); };
  const std::vector<StateCase> cases = {
      {"nothing there", false, [](const InstallStatusTest&) {}, {InstallState::NotInstalled, 0, 4}},
      {"terminal folder absent", false, [](const InstallStatusTest& t) { fs::remove_all(t.terminal()); },
       {InstallState::NotInstalled, 0, 4}},
      {"fresh install", true, [](const InstallStatusTest&) {}, {InstallState::Installed, 4, 4}},
      {"one copy with another time", true, [&](const InstallStatusTest& t) { later(t.experts() / "Beta.ex5"); },
       {InstallState::UpdateAvailable, 4, 4}},
      {"one copy with another size, same time", true,
       [](const InstallStatusTest& t) {
         const fs::path copy = t.experts() / "Alpha.ex5";
         const auto time = fs::last_write_time(copy);
         test::write_bytes(copy, "a longer text than the kit's");
         fs::last_write_time(copy, time);
       },
       {InstallState::UpdateAvailable, 4, 4}},
      {"a folder at a target", true,
       [](const InstallStatusTest& t) {
         fs::remove(t.experts() / "Alpha.ex5");
         fs::create_directory(t.experts() / "Alpha.ex5");
       },
       {InstallState::PartlyInstalled, 3, 4, {experts() / "Alpha.ex5"}}},
      {"two copies removed", true,
       [](const InstallStatusTest& t) {
         fs::remove(t.experts() / "Alpha.ex5");
         fs::remove(t.terminal() / "MQL5" / "Profiles" / "Templates" / "chart.tpl");
       },
       {InstallState::PartlyInstalled, 2, 4}},
      {"a category folder that is a file", true,
       [](const InstallStatusTest& t) {
         fs::remove_all(t.experts());
         test::write_bytes(t.experts(), "not a folder");
       },
       {InstallState::PartlyInstalled, 2, 4}},
      {"only one copy, nothing else", false,
       [](const InstallStatusTest& t) {
         fs::create_directories(t.experts());
         fs::copy_file(t.program() / "Beta.ex5", t.experts() / "Beta.ex5");
       },
       {InstallState::PartlyInstalled, 1, 4}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(terminal());
    fs::create_directories(terminal());
    if (c.install_first) install();
    c.alter(*this);
    EXPECT_EQ(status_in(), c.expected);
  }
}

TEST_F(InstallStatusTest, AFolderAtATargetIsNoInstalledFileAndIsNamed) {
  // Nothing of the kit but a folder under one kit file's name: nothing is installed.
  fs::create_directories(experts() / "Beta.ex5");
  InstallStatus status = status_in();
  EXPECT_EQ(status, (InstallStatus{InstallState::NotInstalled, 0, 4, {experts() / "Beta.ex5"}}));
  ASSERT_EQ(status_details(status).size(), 1u);
  EXPECT_EQ(status_details(status)[0].english(),
            "A folder stands where a kit file belongs: " + path_to_utf8(experts() / "Beta.ex5"));

  fs::remove(experts() / "Beta.ex5");
  install();
  status = status_in();
  EXPECT_TRUE(status.folders_at_targets.empty());
  EXPECT_TRUE(status_details(status).empty());
}

// The tooltip names what differs and what is missing, relative to the data folder, the
// first five and then how many more.
TEST_F(InstallStatusTest, DetailsNameTheFilesThatDifferOrAreMissing) {
  const auto english = [](const std::vector<Message>& lines) {
    std::vector<std::string> texts;
    for (const Message& line : lines) texts.push_back(line.english());
    return texts;
  };
  const auto named = [](const char* text) { return path_to_utf8(fs::path(text).make_preferred()); };
  install();
  fs::last_write_time(experts() / "Beta.ex5", fs::last_write_time(experts() / "Beta.ex5") + std::chrono::seconds(5));
  InstallStatus status = full_status_in();
  EXPECT_EQ(status.state, InstallState::UpdateAvailable);
  EXPECT_EQ(status.differing, std::vector<fs::path>{fs::path("MQL5/Experts/Beta.ex5").make_preferred()});
  EXPECT_EQ(english(status_details(status)), std::vector<std::string>{"Differs from the kit: " + named("MQL5/Experts/Beta.ex5")});

  fs::remove(experts() / "Alpha.ex5");
  fs::remove(terminal() / "MQL5" / "Profiles" / "Templates" / "chart.tpl");
  status = full_status_in();
  EXPECT_EQ(status_message(status).english(), "Partly installed (2 of 4)");
  EXPECT_EQ(english(status_details(status)),
            (std::vector<std::string>{"Differs from the kit: " + named("MQL5/Experts/Beta.ex5"),
                                      "Missing: " + named("MQL5/Experts/Alpha.ex5") + ", " +
                                          named("MQL5/Profiles/Templates/chart.tpl")}));

  // Eight missing of nine: five named, then how many more; the one there is not listed.
  FileLists many{.experts = {}, .indicators = {}, .scripts = {}, .templates = {}};
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    many.scripts.push_back(std::string(name) + ".ex5");
    test::write_bytes(program() / (std::string(name) + ".ex5"), name);
  }
  many.experts = {"Alpha.ex5"};
  install("Many", FileLists{.experts = {"Alpha.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  status = full_status_in("Many", many);
  EXPECT_EQ(status_message(status).english(), "Partly installed (1 of 9)");
  EXPECT_EQ(english(status_details(status)),
            std::vector<std::string>{"Missing: " + named("MQL5/Scripts/a.ex5") + ", " + named("MQL5/Scripts/b.ex5") +
                                     ", " + named("MQL5/Scripts/c.ex5") + ", " + named("MQL5/Scripts/d.ex5") + ", " +
                                     named("MQL5/Scripts/e.ex5") + " and 3 more"});
  EXPECT_EQ(status.missing.size(), 8u);  // all of them kept for a closer look

  // Nothing there: "Not installed", and no list of every file.
  status = full_status_in("Nowhere");
  EXPECT_EQ(status_message(status).english(), "Not installed");
  EXPECT_EQ(status.missing.size(), 4u);
  EXPECT_TRUE(status_details(status).empty());
}

TEST_F(InstallStatusTest, KitFileChangedAfterTheInstallIsAnUpdateUntilInstalledAgain) {
  install();
  ASSERT_EQ(status_in().state, InstallState::Installed);

  // Same size, new content and a newer time: a new build of the expert.
  const fs::path kit = program() / "Gamma.ex5";
  const auto installed_time = fs::last_write_time(kit);
  test::write_bytes(kit, "KIT Gamma.ex5");
  fs::last_write_time(kit, installed_time + std::chrono::hours(1));
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::UpdateAvailable, 4, 4}));

  install();
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::Installed, 4, 4}));
}

TEST_F(InstallStatusTest, TimesDifferingBelowASecondCount) {
  install();
  const fs::path copy = experts() / "Alpha.ex5";
  fs::last_write_time(copy, fs::last_write_time(copy) + std::chrono::microseconds(1));
  EXPECT_EQ(status_in().state, InstallState::UpdateAvailable);
}

TEST_F(InstallStatusTest, RefusedAndMissingEntriesNeverMatch) {
  install();
  // A refused entry counts as a file that is never there.
  FileLists with_refused = KIT_LISTS;
  with_refused.scripts = {"../outside.ex5"};
  EXPECT_EQ(status_in("T", with_refused), (InstallStatus{InstallState::PartlyInstalled, 4, 5}));

  // A kit file gone from the program folder: its earlier copy is there but matches nothing.
  fs::remove(program() / "Beta.ex5");
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::UpdateAvailable, 4, 4}));
  fs::remove(experts() / "Beta.ex5");
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::PartlyInstalled, 3, 4}));

  // A kit entry that is a folder is never a match either.
  fs::create_directory(program() / "Beta.ex5");
  test::write_bytes(experts() / "Beta.ex5", "");
  EXPECT_EQ(status_in().state, InstallState::UpdateAvailable);
}

TEST_F(InstallStatusTest, EntriesSharingATargetAreOneFileJudgedByTheLastKit) {
  test::write_bytes(program() / "old" / "Same.ex5", "old build");
  test::write_bytes(program() / "new" / "Same.ex5", "new build, longer");
  const FileLists lists{
      .experts = {"old/Same.ex5", "new\\Same.ex5", "Alpha.ex5", "Alpha.ex5", " "},
      .indicators = {"Alpha.ex5"},  // another folder: another file
      .scripts = {},
      .templates = {},
  };
  install("T", lists);
  EXPECT_EQ(status_in("T", lists), (InstallStatus{InstallState::Installed, 3, 3}));
}

TEST_F(InstallStatusTest, EmptyListsShowNothing) {
  install();
  EXPECT_EQ(status_in("T", FileLists{}), (InstallStatus{InstallState::NotInstalled, 0, 0}));
}

TEST_F(InstallStatusTest, LinksAreJudgedByWhatTheyPointTo) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need privileges on Windows";
  install();
  // A link to a file with the kit's size and time matches, as a copy would.
  const fs::path elsewhere = dir / "elsewhere.ex5";
  fs::rename(experts() / "Alpha.ex5", elsewhere);
  fs::create_symlink(elsewhere, experts() / "Alpha.ex5");
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::Installed, 4, 4}));

  // A dangling link is no file.
  fs::remove(elsewhere);
  EXPECT_EQ(status_in(), (InstallStatus{InstallState::PartlyInstalled, 3, 4}));
}

TEST_F(InstallStatusTest, ALinkLoopMakesTheTerminalUnknown) {
  if (on_windows()) GTEST_SKIP() << "symbolic links need privileges on Windows";
  install();
  install("Other");
  fs::remove(experts() / "Beta.ex5");
  fs::create_symlink("Beta.ex5", experts() / "Beta.ex5");  // points to itself
  const Kit kit = prepare_kit(program(), KIT_LISTS);
  const InstallStatus unknown = kit_status(kit, terminal());
  EXPECT_EQ(unknown.state, InstallState::Unknown);
  EXPECT_EQ(unknown.present, 0);
  EXPECT_EQ(unknown.reason.code(), "link_loop");  // why, for --list and the tooltip
  EXPECT_NE(unknown.reason.english().find("Beta.ex5"), std::string::npos) << unknown.reason.english();
  EXPECT_EQ(kit_status(kit, terminal("Other")).state, InstallState::Installed);  // the same kit serves the next
}

TEST_F(InstallStatusTest, ATerminalThatCannotBeSearchedIsUnknown) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "needs a child process without root's override rights (Linux only)";
  install();
  install("Open");
  // Root ignores file modes; the check runs in a child that has dropped that right.
  fs::permissions(terminal() / "MQL5", fs::perms::none);
  const Kit kit = prepare_kit(program(), KIT_LISTS);
  const std::vector<fs::path> terminals = {terminal(), terminal("Open")};
  const auto texts = test::run_without_overrides([&] {
    std::string text;
    for (const fs::path& terminal_dir : terminals) text += status_message(kit_status(kit, terminal_dir)).english() + ";";
    return text;
  });
  fs::permissions(terminal() / "MQL5", fs::perms::owner_all);
  EXPECT_EQ(texts, "Unknown;Installed;");
}

TEST(StatusText, NamesEachState) {
  EXPECT_EQ(status_message({InstallState::NotInstalled, 0, 10}).english(), "Not installed");
  EXPECT_EQ(status_message({InstallState::NotInstalled, 0, 10}).code(), "not_installed");
  EXPECT_EQ(status_message({InstallState::Installed, 10, 10}).english(), "Installed");
  EXPECT_EQ(status_message({InstallState::UpdateAvailable, 10, 10}).english(), "Update available");
  EXPECT_EQ(status_message({InstallState::PartlyInstalled, 3, 10}).english(), "Partly installed (3 of 10)");
  EXPECT_EQ(status_message({InstallState::Unknown, 0, 0}).english(), "Unknown");
}

}  // namespace
}  // namespace installer
