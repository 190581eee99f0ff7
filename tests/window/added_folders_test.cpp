// Folders the user adds to the Installation tab: "Add Folder…" (the picker answered through
// the dialogs), a folder without MQL5, one already listed, "Remove from List" by the menu and
// the Delete key, a vanished folder at the next start, twins and the empty list.

#include <QAccessible>
#include <QLabel>
#include <QMenu>

#include "terminals/added_folders.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class AddedFoldersTest : public WindowTest {
 protected:
  // A data folder outside APPDATA, as a portable terminal keeps it.
  fs::path add_outside(const char* name, bool with_mql5 = true) {
    const fs::path folder = dir / "elsewhere" / name;
    fs::create_directories(folder);
    if (with_mql5) fs::create_directories(folder / "MQL5");
    return folder;
  }

  void add_folder(const fs::path& folder) {
    dialogs.choose_next(QString::fromStdString(path_to_utf8(folder)));
    click("btn_add_folder");
  }

  std::string remembered() const { return fs::exists(added_folders_file()) ? read_bytes(added_folders_file()) : ""; }

  // Opens the row's menu with the right button and chooses "Remove from List".
  void remove_by_menu(int row) {
    TerminalListView& list = terminal_list();
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mousePress(list.viewport(), Qt::RightButton, Qt::NoModifier, list.visualRect(index).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* remove = menu->findChild<QAction*>("action_remove_from_list");
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->text(), "Remove from List");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(remove).center());
  }
};

TEST_F(AddedFoldersTest, AddedFolderJoinsTickedIsRememberedAndRemovedWithoutTouchingIt) {
  add_terminal("T1", "C:\\Program Files\\Broker One");
  const fs::path outside = add_outside("Portable MT5");
  write_bytes(outside / "origin.txt", "D:\\Trading\\Named Broker\r\n");
  open_window();
  show_window();

  add_folder(outside);
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{{"folder", "Add Folder", ""}}));
  ASSERT_EQ(row_count(), 2);
  EXPECT_EQ(row_name(1), "Named Broker");
  EXPECT_TRUE(row_ticked(1));
  EXPECT_FALSE(row_ticked(0));
  EXPECT_NE(remembered().find("Portable MT5"), std::string::npos);

  // The next start lists it again, after the scanned terminals.
  open_window();
  show_window();
  ASSERT_EQ(row_count(), 2);
  EXPECT_EQ(row_of(outside), 1);
  EXPECT_FALSE(row_ticked(1));

  // A scanned row's menu has no "Remove from List", and the row ignores Delete.
  terminal_list().setFocus();
  terminal_list().setCurrentIndex(terminal_rows().index(0, 0));
  QTest::keyClick(&terminal_list(), Qt::Key_Delete);
  EXPECT_EQ(row_count(), 2);

  terminal_list().setCurrentIndex(terminal_rows().index(1, 0));
  QTest::keyClick(&terminal_list(), Qt::Key_Delete);
  EXPECT_EQ(row_count(), 1);
  EXPECT_EQ(remembered().find("Portable MT5"), std::string::npos);
  EXPECT_TRUE(fs::exists(outside / "MQL5"));
  EXPECT_TRUE(fs::exists(outside / "origin.txt"));
}

TEST_F(AddedFoldersTest, FolderWithoutMql5OrAlreadyListedIsNotAdded) {
  const fs::path scanned = add_terminal("T1", "C:\\Program Files\\Broker One");
  const fs::path no_data = add_outside("No Data", false);
  open_window();
  show_window();

  add_folder(no_data);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "warning");
  EXPECT_TRUE(dialogs.shown[1].text.contains("holds no MQL5 folder")) << dialogs.shown[1].text.toStdString();
  add_folder(scanned);
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[3].kind, "information");
  EXPECT_TRUE(dialogs.shown[3].text.contains("already in the list"));
  dialogs.choose_next(QString());  // the picker closed without a choice
  click("btn_add_folder");
  EXPECT_EQ(dialogs.shown.size(), 5u);
  EXPECT_EQ(row_count(), 1);
  EXPECT_FALSE(fs::exists(added_folders_file()));
}

TEST_F(AddedFoldersTest, VanishedFolderIsListedNotFoundAndCanBeRemovedByTheMenu) {
  const fs::path outside = add_outside("Gone");
  open_window();
  show_window();
  add_folder(outside);
  fs::remove_all(outside);

  open_window();
  show_window();
  ASSERT_EQ(row_count(), 1);
  EXPECT_EQ(row_status(0), "Not found");
  // Its tooltip says what happened and what to do about it.
  EXPECT_TRUE(row_data(0, Qt::ToolTipRole).toString().contains("\"Remove from List\" (right-click, or the Delete key)"));
  remove_by_menu(0);
  EXPECT_EQ(row_count(), 0);
  EXPECT_TRUE(widget<QLabel>("noTerminalsNotice").isVisible());
  EXPECT_EQ(remembered().find("Gone"), std::string::npos);
}

TEST_F(AddedFoldersTest, DamagedRememberedFileIsSetAsideAndLogged) {
  log_file = dir / "log" / "VormalinManager.log";
  write_bytes(added_folders_file(), "{ damaged");
  open_window();
  EXPECT_TRUE(fs::exists(fs::path(added_folders_file()) += ".damaged"));
  EXPECT_NE(read_bytes(log_file).find("set aside"), std::string::npos);
  EXPECT_NE(diagnostics.str().find("set aside"), std::string::npos);
}

TEST_F(AddedFoldersTest, EmptyListSaysWhereItLookedAndAddingShowsTheList) {
  open_window();
  show_window();
  const QString where = widget<QLabel>("noTerminalsWhere").text();
  EXPECT_TRUE(where.contains(QString::fromStdString(path_to_utf8(terminal_root())))) << where.toStdString();
  EXPECT_TRUE(where.contains(QStringLiteral("Add Folder\u2026")));
  EXPECT_FALSE(terminal_list().isVisible());

  add_folder(add_outside("First"));
  EXPECT_TRUE(terminal_list().isVisible());
  EXPECT_FALSE(widget<QLabel>("noTerminalsNotice").isVisible());
  EXPECT_EQ(row_name(0), "First");
}

TEST_F(AddedFoldersTest, TwinsShowTheirShortIdInTextAndAccessibleName) {
  add_terminal("0123456789ABCDEF0123456789ABCDEF", "C:\\Program Files\\Same Broker MT5");
  add_terminal("FEDCBA9876543210FEDCBA9876543210", "C:\\Other\\Same Broker MT5");
  add_terminal("11111111111111111111111111111111", "C:\\Program Files\\Alone");
  open_window();
  QStringList names;
  for (int row = 0; row < row_count(); ++row) {
    names << row_name(row);
    EXPECT_EQ(row_data(row, Qt::AccessibleTextRole).toString(), row_name(row));
  }
  names.sort();
  EXPECT_EQ(names, (QStringList{"Alone", "Same Broker MT5 (01234567)", "Same Broker MT5 (FEDCBA98)"}));
}

// A folder gone since it was added is neither served nor failed by the commands: the box
// reports it on its own and says how to be rid of it.
TEST_F(AddedFoldersTest, CommandsReportAGoneFolderApartAndTouchNothingThere) {
  write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  add_kit_files({"EA.ex5"});
  const fs::path scanned = add_terminal("T1", "C:\\Program Files\\Broker One");
  const fs::path outside = add_outside("Gone");
  open_window();
  show_window();
  add_folder(outside);
  fs::remove_all(outside);

  open_window();
  show_window();
  dialogs.shown.clear();
  click("btn_select_all");
  click("btn_install");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "information");
  EXPECT_EQ(dialogs.shown[0].text,
            QString::fromStdString("Installed successfully to 1 terminals.\n\nNot found: 1 terminals.\nGone: There is "
                                   "no MQL5 folder in '" + path_to_utf8(outside) +
                                   "' any more: the folder was moved or deleted. Add it again where it is now, or "
                                   "remove it from the list.\n\"Remove from List\" (right-click the "
                                   "row) takes such a folder off the list."));
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(scanned / "MQL5" / "Experts" / "EA.ex5"));

  dialogs.answer_next(true);
  click("btn_uninstall");
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_TRUE(dialogs.shown[2].text.startsWith("Deleted files from 1 terminals.\n\nNot found: 1 terminals.\n"))
      << dialogs.shown[2].text.toStdString();
}

// Another running copy added a folder after this window read the list: this window's own
// addition and removal keep it.
TEST_F(AddedFoldersTest, AnotherCopysAdditionSurvivesThisWindowsChanges) {
  const fs::path mine = add_outside("Mine");
  const fs::path theirs = add_outside("Theirs");
  open_window();
  show_window();
  remember_folder(added_folders_file(), path_to_utf8(theirs));  // the other copy

  add_folder(mine);
  EXPECT_EQ(load_remembered_folders(added_folders_file()).folders,
            (std::vector<std::string>{path_to_utf8(theirs), path_to_utf8(mine)}));
  terminal_list().setFocus();
  terminal_list().setCurrentIndex(terminal_rows().index(row_of(mine), 0));
  QTest::keyClick(&terminal_list(), Qt::Key_Delete);
  EXPECT_EQ(load_remembered_folders(added_folders_file()).folders, std::vector<std::string>{path_to_utf8(theirs)});
}

// A terminal that runs portable and keeps an AppData data folder too: each row says which it
// is, on the row itself and to screen readers.
TEST_F(AddedFoldersTest, APortableTwinAndItsAppDataTwinSayWhichIsWhich) {
  const fs::path installation = dir / "programs" / "Runs Both MT5";
  fs::create_directories(installation / "MQL5");
  write_bytes(installation / "terminal64.exe", "MZ");
  add_terminal("C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0", path_to_utf8(installation));
  open_window();
  ASSERT_EQ(row_count(), 2);
  EXPECT_EQ(row_name(0), "Runs Both MT5 (AppData)");
  EXPECT_EQ(row_name(1), "Runs Both MT5 (portable)");
  for (int row = 0; row < 2; ++row) EXPECT_EQ(row_data(row, Qt::AccessibleTextRole).toString(), row_name(row));
  EXPECT_TRUE(row_data(0, Qt::ToolTipRole).toString().endsWith(
      QString::fromStdString("also runs portable from " + path_to_utf8(installation))));
}

}  // namespace
}  // namespace installer::test
