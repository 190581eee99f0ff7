// INSTALL FILES and UNINSTALL FILES through the window: checks, messages and the files.

#include <QCheckBox>

#include "config/config_format.h"
#include "config/config_store.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class DeployCommandsTest : public WindowTest {
 protected:
  // A small kit: one expert advisor and one template, written as the saved configuration.
  void use_small_kit() {
    const FileLists lists{.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}};
    write_bytes(program_dir() / CONFIG_FILENAME, serialize_config(lists));
    add_kit_files({"EA.ex5", "chart.tpl"});
  }

  fs::path expert_in(const fs::path& terminal) const { return terminal / "MQL5" / "Experts" / "EA.ex5"; }

  void tick(std::initializer_list<std::size_t> indexes) {
    for (std::size_t i : indexes) window->checkbox_vars.at(i)->setChecked(true);
  }

  // The terminal data folder of the i-th check box.
  fs::path terminal_of(std::size_t i) const { return fs::path(window->terminals.at(i).path); }
};

TEST_F(DeployCommandsTest, MissingKitFilesComeFirstAndNameEveryAbsentEntry) {
  const FileLists lists{.experts = {"A.ex5", "Present.ex5"}, .indicators = {"B.ex5", "A.ex5"},
                        .scripts = {"  "}, .templates = {"C.tpl"}};
  write_bytes(program_dir() / CONFIG_FILENAME, serialize_config(lists));
  add_kit_files({"Present.ex5"});
  open_window();  // no terminal at all, none ticked

  window->start_install();

  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{
                               {"error", "Missing Files", "Files not found:\nA.ex5, B.ex5, A.ex5, C.tpl"}}));
}

TEST_F(DeployCommandsTest, NothingTickedWarnsForBothCommands) {
  use_small_kit();
  add_terminal("T1", "C:\\Brokers\\One");
  open_window();

  window->start_install();
  window->start_delete();

  const ShownBox warning{"warning", "Warning", "Please select at least one broker."};
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{warning, warning}));
}

TEST_F(DeployCommandsTest, EntriesReachingOutsideAreRefusedBeforeAnythingIsTouched) {
  const FileLists lists{.experts = {"..\\..\\x.ex5", "ok.ex5"}, .indicators = {"/etc/x"}, .scripts = {},
                        .templates = {"C:\\x.tpl", "sub\\..\\..\\y"}};
  write_bytes(program_dir() / CONFIG_FILENAME, serialize_config(lists));
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({0});
  const auto before = tree_listing(dir.path());

  window->start_install();
  window->start_delete();

  const ShownBox refusal{"error", "Invalid File Names",
                         "These entries are not file names inside the program folder:\n"
                         "..\\..\\x.ex5, /etc/x, C:\\x.tpl, sub\\..\\..\\y"};
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{refusal, refusal}));
  EXPECT_EQ(tree_listing(dir.path()), before);
}

TEST_F(DeployCommandsTest, InstallServesTheTickedTerminalsAndKeepsTheTicks) {
  use_small_kit();
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  add_terminal("T3", "C:\\Brokers\\Three");
  open_window();
  tick({0, 2});

  window->start_install();

  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"information", "Success", "Installed successfully to 2 terminals."}}));
  EXPECT_EQ(read_bytes(expert_in(terminal_of(0))), "kit:EA.ex5");
  EXPECT_EQ(read_bytes(terminal_of(2) / "MQL5" / "Profiles" / "Templates" / "chart.tpl"), "kit:chart.tpl");
  EXPECT_FALSE(fs::exists(terminal_of(1) / "MQL5" / "Experts"));
  EXPECT_TRUE(window->checkbox_vars[0]->isChecked());
  EXPECT_FALSE(window->checkbox_vars[1]->isChecked());
  EXPECT_TRUE(window->checkbox_vars[2]->isChecked());
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(DeployCommandsTest, APartialFailureIsReportedAsAWarningNamingTheTerminal) {
  use_small_kit();
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  add_terminal("T3", "C:\\Brokers\\Three");
  open_window();
  // A folder where the expert advisor goes: that terminal cannot be served.
  const std::size_t broken = 1;
  fs::create_directories(expert_in(terminal_of(broken)));
  window->select_all();

  window->start_install();

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const ShownBox& box = dialogs.shown[0];
  EXPECT_EQ(box.kind, "warning");
  EXPECT_EQ(box.title, "Completed with Errors");
  const QStringList lines = box.text.split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "Installed successfully to 2 terminals.");
  EXPECT_EQ(lines[1], "Failed on 1 terminals:");
  const QString name = QString::fromStdString(window->terminals[broken].name);
  EXPECT_TRUE(lines[2].startsWith(name + ": ")) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains("EA.ex5")) << lines[2].toStdString();
  EXPECT_EQ(diagnostics.str().rfind("Error at " + name.toStdString() + ": ", 0), 0u) << diagnostics.str();
  for (std::size_t i : {0u, 2u}) EXPECT_EQ(read_bytes(expert_in(terminal_of(i))), "kit:EA.ex5");
}

TEST_F(DeployCommandsTest, UninstallAsksAndRemovesOnlyOnYes) {
  use_small_kit();
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  window->select_all();
  window->start_install();
  dialogs.shown.clear();

  dialogs.answer_next(false);
  window->start_delete();
  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"question", "Confirm", "Delete files from selected terminals?"}}));
  EXPECT_TRUE(fs::exists(expert_in(terminal_of(0))));

  dialogs.shown.clear();
  dialogs.answer_next(true);
  window->start_delete();
  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"question", "Confirm", "Delete files from selected terminals?"},
                                   {"information", "Success", "Deleted files from 2 terminals."}}));
  for (std::size_t i : {0u, 1u}) {
    EXPECT_FALSE(fs::exists(expert_in(terminal_of(i))));
    EXPECT_TRUE(fs::is_directory(terminal_of(i) / "MQL5" / "Experts"));  // folders stay
  }
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(DeployCommandsTest, UninstallWorksWithoutTheKitAndReportsFailuresAsWarnings) {
  const FileLists lists{.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};
  write_bytes(program_dir() / CONFIG_FILENAME, serialize_config(lists));
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  fs::create_directories(expert_in(terminal_of(0)));  // a folder in the way
  write_bytes(expert_in(terminal_of(1)), "old copy");
  window->select_all();

  dialogs.answer_next(true);
  window->start_delete();

  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "warning");
  EXPECT_EQ(dialogs.shown[1].title, "Completed with Errors");
  EXPECT_TRUE(dialogs.shown[1].text.startsWith("Deleted files from 1 terminals.\nFailed on 1 terminals:\n"));
  EXPECT_TRUE(fs::is_directory(expert_in(terminal_of(0))));
  EXPECT_FALSE(fs::exists(expert_in(terminal_of(1))));
  EXPECT_TRUE(diagnostics.str().empty());  // uninstall writes no diagnostic line
}

}  // namespace
}  // namespace installer::test
