// INSTALL FILES and UNINSTALL FILES through the window: checks, messages, the files, and
// the installation status beside each terminal.

#include <QDialog>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <chrono>

#include "app/dialogs.h"
#include "base/fs_error.h"
#include "config/config_store.h"
#include "deploy/journal.h"
#include "deploy/kit.h"

#include "support/failures.h"
#include "support/killed_install.h"
#include "support/time_zone.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

// ShownBox's defaulted comparison checks kind, title and text, so a change of a single character
// in the window's wording fails the tests using this box.
const ShownBox SELECT_ONE{"warning", "Warning", "Please select at least one broker."};
const ShownBox CONFIRM_DELETE{"question", "Confirm", "Delete files from selected terminals?"};

// The target paths are spelled out here rather than asked of the program, so a command that starts
// writing to another folder fails these tests instead of moving the expectation along with it.
class DeployCommandsTest : public WindowTest {
 protected:
  // A small kit: one expert advisor and one template, written as the saved configuration.
  void use_small_kit() {
    // Two entries in total, which is where the "of 2" in the partial status comes from.
    write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}});
    // The configuration only lists names. Without the files themselves in the kit folder, an
    // install stops at the "Missing Files" box.
    add_kit_files({"EA.ex5", "chart.tpl"});
  }

  static fs::path expert_in(const fs::path& terminal) { return terminal / "MQL5" / "Experts" / "EA.ex5"; }
  static fs::path template_in(const fs::path& terminal) {
    return terminal / "MQL5" / "Profiles" / "Templates" / "chart.tpl";
  }

  // A click toggles, so pass only rows that are unticked at that moment; a second call for the
  // same terminal would untick it. The window must already be open.
  void tick(const std::vector<fs::path>& terminals) {
    for (const fs::path& terminal : terminals) click_row(row_of(terminal));
  }
};

TEST_F(DeployCommandsTest, MissingKitFilesComeFirstAndNameEveryAbsentEntry) {
  // The expected text follows from these lists: "Present.ex5" is found and drops out, the blank
  // script entry is skipped, and "A.ex5" is named twice because it stands in two lists and
  // duplicates are not merged.
  write_config({.experts = {"A.ex5", "Present.ex5"}, .indicators = {"B.ex5", "A.ex5"}, .scripts = {"  "},
                .templates = {"C.tpl"}});
  add_kit_files({"Present.ex5"});
  open_window();  // no terminal at all, none ticked

  // Nothing is ticked either, yet only the missing files are reported, so the kit check has to run
  // ahead of the selection check.
  click("btn_install");

  // The folder it looked in comes last: the program may lie away from the kit.
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{{"error", "Missing Files",
                                                   "Files not found:\nA.ex5, B.ex5, A.ex5, C.tpl\nLooked in: " +
                                                       QString::fromStdString(path_to_utf8(program_dir()))}}));
}

TEST_F(DeployCommandsTest, NothingTickedWarnsForBothCommands) {
  // The kit has to be complete, or the install would report missing files and not reach the check
  // for ticks.
  use_small_kit();
  add_terminal("T1", "C:\\Brokers\\One");
  open_window();

  click("btn_install");
  // No answer is queued, so a confirmation question shown ahead of the warning would fail the
  // test.
  click("btn_uninstall");

  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{SELECT_ONE, SELECT_ONE}));
}

TEST_F(DeployCommandsTest, EntriesReachingOutsideAreRefusedBeforeAnythingIsTouched) {
  // One entry of each kind that leaves the folder: climbing at once, rooted, with a drive letter,
  // and climbing after a descent ("sub\..\..\y" goes down one level and up two, ending one above
  // the start). "ok.ex5" is the control that must not be named.
  write_config({.experts = {"..\\..\\x.ex5", "ok.ex5"}, .indicators = {"/etc/x"}, .scripts = {},
                .templates = {"C:\\x.tpl", "sub\\..\\..\\y"}});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({terminal});
  // Taken after opening and ticking, so that the comparison covers the two commands alone.
  const auto before = tree_listing(dir.path());

  // The kit files were not created, "ok.ex5" included, so getting the refusal instead of "Missing
  // Files" shows that names are checked before the kit is searched.
  click("btn_install");
  click("btn_uninstall");

  const ShownBox refusal{"error", "Invalid File Names",
                         "These entries are not file names inside the program folder:\n"
                         "..\\..\\x.ex5, /etc/x, C:\\x.tpl, sub\\..\\..\\y"};
  // Uninstall gives the same refusal without asking its question first.
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{refusal, refusal}));
  EXPECT_EQ(tree_listing(dir.path()), before);
}

TEST_F(DeployCommandsTest, InstallServesTheTickedTerminalsAndKeepsTheTicks) {
  use_small_kit();
  const fs::path one = add_terminal("T1", "C:\\Brokers\\One");
  const fs::path two = add_terminal("T2", "C:\\Brokers\\Two");
  const fs::path three = add_terminal("T3", "C:\\Brokers\\Three");
  open_window();
  // The middle terminal stays unticked, so serving a range or the whole list instead of the ticks
  // would show up in its folders.
  tick({one, three});

  click("btn_install");

  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"information", "Success", "Installed successfully to 2 terminals."}}));
  // The kit files hold "kit:" plus their name, so this checks the copied bytes and not just that a
  // file exists.
  EXPECT_EQ(read_bytes(expert_in(one)), "kit:EA.ex5");
  EXPECT_EQ(read_bytes(template_in(three)), "kit:chart.tpl");
  // A terminal that was not ticked must not even get the folder created.
  EXPECT_FALSE(fs::exists(two / "MQL5" / "Experts"));
  EXPECT_TRUE(row_ticked(row_of(one)));
  EXPECT_FALSE(row_ticked(row_of(two)));
  EXPECT_TRUE(row_ticked(row_of(three)));
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(DeployCommandsTest, FailuresAreReportedAsAWarningWithEveryReasonInFull) {
  use_small_kit();
  // Deep data folders: the reasons name long paths, which must reach the user whole.
  const std::string long_folder(120, 'x');
  const fs::path good = add_terminal(long_folder + "1", "C:\\Brokers\\One");
  const fs::path bad_a = add_terminal(long_folder + "2", "C:\\Brokers\\Two");
  const fs::path bad_b = add_terminal(long_folder + "3", "C:\\Brokers\\Three");
  open_window();
  // A folder where the expert advisor goes: those terminals cannot be served.
  fs::create_directories(expert_in(bad_a));
  fs::create_directories(expert_in(bad_b));
  click("btn_select_all");

  click("btn_install");

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const ShownBox& box = dialogs.shown[0];
  EXPECT_EQ(box.kind, "warning");
  EXPECT_EQ(box.title, "Completed with Errors");
  const QStringList lines = box.text.split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Installed successfully to 1 terminals.");
  EXPECT_EQ(lines[1], "Failed on 2 terminals:");
  // The box words each failure with the next step; the diagnostics keep the core's text,
  // "Error at <name>: <reason>" per failure, in the order of the box.
  QStringList logged = QString::fromStdString(diagnostics.str()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(logged.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const fs::path& terminal = row_of(bad_a) < row_of(bad_b) ? (i == 0 ? bad_a : bad_b) : (i == 0 ? bad_b : bad_a);
    const QString line = lines[2 + i];
    SCOPED_TRACE(line.toStdString());
    EXPECT_TRUE(line.startsWith(row_name(row_of(terminal)) + ": "));
    EXPECT_TRUE(line.contains(QString::fromStdString(path_to_utf8(terminal.filename()))));
    const QString expert = QString::fromStdString(path_to_utf8(expert_in(terminal)));
    EXPECT_EQ(line, row_name(row_of(terminal)) + ": A folder stands where a kit file belongs: '" + expert +
                        "'. Delete or rename that folder, then click INSTALL FILES again. (Is a directory)");
    EXPECT_EQ(logged[i], "Error at " + row_name(row_of(terminal)) + ": Is a directory: '" + expert + "'");
  }
  EXPECT_EQ(read_bytes(expert_in(good)), "kit:EA.ex5");
}

TEST_F(DeployCommandsTest, TheProgramsOwnBoxShowsTwoHundredFailuresWholeAndFitsTheScreen) {
  use_small_kit();
  std::vector<fs::path> terminals;
  for (int i = 0; i < 200; ++i) {
    terminals.push_back(add_terminal("T" + std::to_string(i), "C:\\Brokers\\Broker " + std::to_string(i)));
    fs::create_directories(expert_in(terminals.back()));  // a folder in the way: that terminal fails
  }
  QtDialogs real_boxes;
  open_window(real_boxes);
  show_window();
  click("btn_select_all");

  // Reads the box once it is up, then presses its OK button as the user would.
  struct Seen {
    QString title;
    QString text;
    QSize size;
    QSize size_hint;
  };
  std::optional<Seen> seen;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || seen) return;
    auto* text = box->findChild<QTextEdit*>("message_text");
    seen = Seen{box->windowTitle(), text != nullptr ? text->toPlainText() : QString(), box->size(), box->sizeHint()};
    QTest::mouseClick(box->findChild<QPushButton*>("btn_ok"), Qt::LeftButton);
  });
  reader.start(10);
  click("btn_install");  // returns once the box is closed
  reader.stop();

  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->title, "Completed with Errors");
  const QStringList lines = seen->text.split('\n');
  ASSERT_EQ(lines.size(), 202);
  EXPECT_EQ(lines[1], "Failed on 200 terminals:");
  for (const fs::path& terminal : terminals) {
    const QString reason = "A folder stands where a kit file belongs: '" +
                           QString::fromStdString(path_to_utf8(expert_in(terminal))) +
                           "'. Delete or rename that folder, then click INSTALL FILES again. (Is a directory)";
    EXPECT_TRUE(lines.contains(row_name(row_of(terminal)) + ": " + reason)) << reason.toStdString();
  }
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(seen->size.height(), available.height());
  EXPECT_LE(seen->size_hint.height(), available.height());
  EXPECT_LE(seen->size.width(), available.width());
}

TEST_F(DeployCommandsTest, UninstallAsksAndRemovesOnlyOnYes) {
  use_small_kit();
  const fs::path one = add_terminal("T1", "C:\\Brokers\\One");
  const fs::path two = add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  click("btn_select_all");
  click("btn_install");
  // Drops the success box of the install, so that the comparisons below see only what uninstalling
  // shows.
  dialogs.shown.clear();

  dialogs.answer_next(false);
  click("btn_uninstall");
  // After a "no" the question is the only box: no result is reported and the files stay.
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{CONFIRM_DELETE});
  EXPECT_TRUE(fs::exists(expert_in(one)));

  dialogs.shown.clear();
  // Each question takes one answer from the queue, so the second round needs its own.
  dialogs.answer_next(true);
  click("btn_uninstall");
  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{CONFIRM_DELETE, {"information", "Success", "Deleted files from 2 terminals."}}));
  for (const fs::path& terminal : {one, two}) {
    EXPECT_FALSE(fs::exists(expert_in(terminal)));
    EXPECT_FALSE(fs::exists(template_in(terminal)));
    EXPECT_TRUE(fs::is_directory(terminal / "MQL5" / "Experts"));  // folders stay
  }
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(DeployCommandsTest, UninstallWorksWithoutTheKitAndReportsFailuresAsWarnings) {
  // The file is listed but not added to the kit folder. An install would stop there, whereas
  // uninstall needs only the names.
  write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  const fs::path blocked = add_terminal("T1", "C:\\Brokers\\One");
  const fs::path served = add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  fs::create_directories(expert_in(blocked));  // a folder in the way
  // The content differs from what a kit file would hold, and the window did not put it there. It
  // must be deleted all the same, as uninstall goes by path and not by content.
  write_bytes(expert_in(served), "old copy");
  click("btn_select_all");

  dialogs.answer_next(true);
  click("btn_uninstall");

  // The first box is the confirmation, the second the result.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "warning");
  EXPECT_EQ(dialogs.shown[1].title, "Completed with Errors");
  EXPECT_TRUE(dialogs.shown[1].text.startsWith("Deleted files from 1 terminals.\nFailed on 1 terminals:\n" +
                                              row_name(row_of(blocked)) + ": "));
  // Uninstall removes files only; a folder bearing a kit file's name is reported as a failure and
  // left in place.
  EXPECT_TRUE(fs::is_directory(expert_in(blocked)));
  EXPECT_FALSE(fs::exists(expert_in(served)));
  EXPECT_TRUE(diagnostics.str().empty());  // uninstall writes no diagnostic line
}

// The status beside each terminal follows the commands and the kit across starts.
TEST_F(DeployCommandsTest, StatusBesideEachTerminalFollowsInstallKitChangesAndUninstall) {
  use_small_kit();
  const fs::path served = add_terminal("T1", "C:\\Brokers\\One");
  const fs::path other = add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  EXPECT_EQ(row_status(row_of(served)), "Not installed");
  EXPECT_EQ(row_status(row_of(other)), "Not installed");

  tick({served});
  click("btn_install");
  EXPECT_EQ(row_status(row_of(served)), "Installed");
  EXPECT_EQ(row_data(row_of(served), Qt::AccessibleDescriptionRole).toString(), "Installed");
  EXPECT_EQ(row_status(row_of(other)), "Not installed");

  // A kit file of the same size but a new modification time: the copy is no longer it.
  const fs::path kit = program_dir() / "EA.ex5";
  fs::last_write_time(kit, fs::last_write_time(kit) + std::chrono::hours(1));
  open_window();
  EXPECT_EQ(row_status(row_of(served)), "Update available");
  EXPECT_EQ(row_data(row_of(served), Qt::AccessibleDescriptionRole).toString(), "Update available");
  // The tooltip names what differs, relative to the data folder.
  EXPECT_EQ(row_data(row_of(served), Qt::ToolTipRole).toString(),
            QString::fromStdString("One\n" + path_to_utf8(served) + "\nDiffers from the kit:\n    " +
                                   path_to_utf8(fs::path("MQL5/Experts/EA.ex5").make_preferred())));

  tick({served});
  dialogs.answer_next(true);
  click("btn_uninstall");
  EXPECT_EQ(row_status(row_of(served)), "Not installed");
  EXPECT_EQ(row_data(row_of(served), Qt::AccessibleDescriptionRole).toString(), "Not installed");
}

TEST_F(DeployCommandsTest, StatusFollowsTheSavedListsAtOnce) {
  use_small_kit();
  // In the kit but in no list yet, so it does not count towards the status until the lists are
  // saved.
  add_kit_files({"Extra.ex5"});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({terminal});
  click("btn_install");
  ASSERT_EQ(row_status(row_of(terminal)), "Installed");

  // One more file in the lists: the terminal lacks it as soon as the lists are saved.
  auto& experts = widget<QPlainTextEdit>("txt_experts");
  // Ctrl+End puts the caret behind the last entry, so that Return starts a new line instead of
  // splitting an existing name.
  QTest::keyClick(&experts, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&experts, Qt::Key_Return);
  QTest::keyClicks(&experts, "Extra.ex5");
  click("btn_save");
  // Three files are now listed, EA.ex5, Extra.ex5 and chart.tpl, and the terminal has the first
  // and the last of them.
  EXPECT_EQ(row_status(row_of(terminal)), "Partly installed (2 of 3)");

  // Back to the defaults, whose files the terminal has none of.
  dialogs.answer_next(true);
  click("btn_reset");
  EXPECT_EQ(row_status(row_of(terminal)), "Not installed");
}

TEST_F(DeployCommandsTest, StatusCountsTheFilesOfATerminalThatHasOnlyPartOfThem) {
  use_small_kit();
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({terminal});
  click("btn_install");
  fs::remove(template_in(terminal));

  open_window();
  EXPECT_EQ(row_status(row_of(terminal)), "Partly installed (1 of 2)");
  EXPECT_EQ(row_data(row_of(terminal), Qt::AccessibleDescriptionRole).toString(), "Partly installed (1 of 2)");
  // The tooltip names what is missing.
  EXPECT_EQ(row_data(row_of(terminal), Qt::ToolTipRole).toString(),
            QString::fromStdString("One\n" + path_to_utf8(terminal) + "\nMissing:\n    " +
                                   path_to_utf8(template_in(terminal).lexically_relative(terminal))));
}

// Many missing files with long names: one a line, the first five then how many more, and no
// line of the tooltip as shown wider than the screen's work area.
TEST_F(DeployCommandsTest, TheMissingFilesOfATooltipStandOneALineWithinTheScreen) {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) names.push_back(std::string(140, static_cast<char>('a' + i)) + ".tpl");
  write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = names});
  add_kit_files({"EA.ex5"});
  add_kit_files(names);
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({terminal});
  click("btn_install");
  for (int i = 1; i < 8; ++i) fs::remove(terminal / "MQL5" / "Profiles" / "Templates" / names[static_cast<std::size_t>(i)]);

  open_window();
  show_window();
  const int row = row_of(terminal);
  ASSERT_EQ(row_status(row), "Partly installed (2 of 9)");
  const QStringList lines = row_data(row, Qt::ToolTipRole).toString().split('\n');
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[2], "Missing:");
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(lines[2 + i], QString::fromStdString("    " + path_to_utf8(fs::path("MQL5/Profiles/Templates").make_preferred() /
                                                                          names[static_cast<std::size_t>(i)])));
  EXPECT_EQ(lines[8], "    and 2 more");

  const QString shown = terminal_list().shown_tooltip(row);
  const int work_width = terminal_list().screen()->availableGeometry().width();
  const QFontMetrics metrics(QToolTip::font());
  for (const QString& line : shown.split('\n')) EXPECT_LT(metrics.horizontalAdvance(line), work_width) << line.toStdString();
  // Nothing lost in the breaking: the lines put together again are the tooltip.
  EXPECT_EQ(shown.split('\n').size() > lines.size(), true);
  EXPECT_EQ(QString(shown).remove('\n').remove(' '), lines.join(QString()).remove(' '));
}

TEST_F(DeployCommandsTest, AFolderWhereAKitFileBelongsIsNoInstalledFileAndTheTooltipSaysSo) {
  use_small_kit();
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  fs::create_directories(expert_in(terminal));  // a folder named EA.ex5, nothing else of the kit

  open_window();

  const int row = row_of(terminal);
  EXPECT_EQ(row_status(row), "Not installed");
  // Here the tooltip gives the full path, unlike the "Missing" and "Differs" lines, which are
  // relative to the data folder. It also leaves out the absent template.
  EXPECT_EQ(row_data(row, Qt::ToolTipRole).toString(),
            QString::fromStdString("One\n" + path_to_utf8(terminal) +
                                   "\nA folder stands where a kit file belongs: " + path_to_utf8(expert_in(terminal))));
}

// An install broken off that cannot be finished shows as such, with the reason in the tooltip,
// never as "Update available"; once the cause is gone the next start shows the truth.
TEST_F(DeployCommandsTest, AnInterruptedInstallThatCannotBeFinishedShowsWhyInTheTooltip) {
  use_small_kit();
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  tick({terminal});
  click("btn_install");
  ASSERT_EQ(row_status(row_of(terminal)), "Installed");
  // The text breaks off inside the array, so it does not parse as JSON. All kit files are in place
  // and unchanged, so without the journal this terminal would read "Installed"; the journal has to
  // take precedence.
  write_bytes(terminal / JOURNAL_NAME, "{\"format\": 2, \"steps\": [");  // cut short

  open_window();
  EXPECT_EQ(row_status(row_of(terminal)), "Interrupted");
  const QString tooltip = row_data(row_of(terminal), Qt::ToolTipRole).toString();
  EXPECT_TRUE(tooltip.startsWith("One\n" + QString::fromStdString(path_to_utf8(terminal)) + "\n")) << tooltip.toStdString();
  EXPECT_TRUE(tooltip.contains(QString::fromStdString(
      "The journal of an interrupted install was not used, it is damaged (not a JSON object): '" +
      path_to_utf8(terminal / JOURNAL_NAME) + "'.")))
      << tooltip.toStdString();
  // Start, middle and end are checked separately, which leaves the wording in between free to
  // change.
  EXPECT_TRUE(tooltip.endsWith("then delete the journal to use this terminal again.")) << tooltip.toStdString();

  // Removing the journal is the remedy the tooltip names. The status recovers without a new
  // install because the files were intact, and the tooltip shrinks back to name and folder.
  fs::remove(terminal / JOURNAL_NAME);
  open_window();
  EXPECT_EQ(row_status(row_of(terminal)), "Installed");
  EXPECT_EQ(row_data(row_of(terminal), Qt::ToolTipRole).toString(),
            "One\n" + QString::fromStdString(path_to_utf8(terminal)));
}

// A name shows with the command line's escapes, in the row and its tooltip, and the time of an
// interrupted install is local, with its offset.
TEST_F(DeployCommandsTest, NamesShowEscapedAndAnInterruptedInstallsTimeIsLocal) {
  const TimeZone zone("XYZ-2");
  use_small_kit();
  const std::string folder = on_windows() ? "T1" : "Tab\tID";
  const fs::path terminal = add_terminal(folder, "C:\\Brokers\\Clear\x1b[2KInstalled\xe2\x80\xae");
  leave_killed_install(terminal, prepare_kit(program_dir(), load_config(program_dir()).lists), 1);
  open_window();
  const int row = row_of(terminal);
  EXPECT_EQ(row_data(row, Qt::DisplayRole).toString(), "Clear\\x1B[2KInstalled\\u202E");
  EXPECT_EQ(row_status(row), "Interrupted");
  const std::string shown_folder = on_windows() ? "T1" : "Tab\\x09ID";
  EXPECT_EQ(row_data(row, Qt::ToolTipRole).toString(),
            QString::fromStdString("Clear\\x1B[2KInstalled\\u202E\n" + path_to_utf8(terminal_root() / shown_folder) +
                                   "\nINSTALL FILES and UNINSTALL FILES will first finish the install interrupted at "
                                   "2026-12-15 12:00:00 +02:00."));
}

}  // namespace
}  // namespace installer::test
