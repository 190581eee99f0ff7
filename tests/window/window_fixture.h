#pragma once
// A window over temporary folders: a program folder (kit and installer_config.json) and an
// APPDATA with terminal data folders, answered by FakeDialogs. Tests find the widgets by
// their object names and use them as a user does: clicks, keys and the menus.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/modern_installer_app.h"
#include "app/terminal_list_model.h"
#include "app/terminal_list_view.h"
#include "base/text.h"
#include "config/config_format.h"
#include "config/config_store.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "window/fake_dialogs.h"
#include "window/qt_printers.h"

namespace installer::test {

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  std::filesystem::path program_dir() const { return dir / "program"; }
  std::filesystem::path appdata() const { return dir / "appdata"; }
  std::filesystem::path terminal_root() const { return appdata() / "MetaQuotes" / "Terminal"; }
  std::filesystem::path config_file() const { return program_dir() / CONFIG_FILENAME; }
  std::filesystem::path added_folders_file() const { return dir / "user" / "added_folders.json"; }

  // A terminal data folder with MQL5 and an origin.txt holding `origin` (UTF-8 bytes).
  std::filesystem::path add_terminal(const std::string& folder, const std::string& origin) {
    const auto path = terminal_root() / path_from_utf8(folder);
    std::filesystem::create_directories(path / "MQL5");
    write_bytes(path / "origin.txt", origin);
    return path;
  }

  // Kit files with the given names in the program folder, each holding its own name.
  void add_kit_files(const std::vector<std::string>& names) {
    for (const auto& name : names) write_bytes(program_dir() / path_from_utf8(name), "kit:" + name);
  }

  void write_config(const FileLists& lists) { write_bytes(config_file(), serialize_config(lists)); }

  // A new window over the folders as they are now (the next start of the program); its
  // message boxes are `boxes`, the recording fakes unless a test wants the real ones.
  ModernInstallerApp& open_window() { return open_window(dialogs); }
  // The kit keys the next window trusts (none by default, as a build without keys).
  std::vector<KitPublicKey> kit_keys;
  ModernInstallerApp& open_window(Dialogs& boxes) {
    window.reset();
    std::filesystem::create_directories(program_dir());
    AppContext context;
    context.program_dir = program_dir();
    context.environment.appdata = path_to_utf8(appdata());
    context.diagnostics = &diagnostics;
    context.log_file = log_file;
    context.added_folders_file = added_folders_file();
    context.deploy_observer = deploy_observer;
    context.kit_keys = kit_keys;
    window = std::make_unique<ModernInstallerApp>(context, boxes);
    return *window;
  }

  // Shows the window at `size` and makes it the active one, so keys and focus work.
  void show_window(QSize size = {600, 850}) {
    window->resize(size);
    window->move(0, 0);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents();
  }

  // The window's widget of that object name and type; a missing one fails the test.
  template <typename T>
  T& widget(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (found == nullptr) throw std::runtime_error(std::string("no widget named ") + name);
    return *found;
  }

  // Clicks the page's tab in the tab bar.
  void show_page(const char* page) {
    auto& tabs = widget<QTabWidget>("tabview");
    const int index = tabs.indexOf(&widget<QWidget>(page));
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, Qt::NoModifier, tabs.tabBar()->tabRect(index).center());
    QCoreApplication::processEvents();
  }

  // Clicks the button as the user does; a command it starts (INSTALL FILES, UNINSTALL FILES)
  // runs to its end, its box shown, before the test goes on.
  void click(const char* button) {
    widget<QPushButton>(button).click();
    wait_for_command();
  }

  // Lets the window work until the command it runs (on its own thread) has ended and its
  // result box is shown; a command that never ends fails the test.
  void wait_for_command() {
    if (!window) return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->command_running(); }, 30000)) << "the command did not end";
  }

  TerminalListView& terminal_list() const { return widget<TerminalListView>("terminal_list"); }
  QAbstractItemModel& terminal_rows() const { return *terminal_list().model(); }
  int row_count() const { return terminal_rows().rowCount(); }
  // The row's data once the statuses asked for so far are read (off the window's thread).
  QVariant row_data(int row, int role) const {
    wait_for_statuses();
    return terminal_rows().index(row, 0).data(role);
  }
  void wait_for_statuses() const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->statuses_reading(); }, 30000)) << "the statuses were never read";
  }
  QString row_name(int row) const { return row_data(row, Qt::DisplayRole).toString(); }
  QString row_status(int row) const { return row_data(row, TerminalListModel::StatusRole).toString(); }
  bool row_ticked(int row) const { return row_data(row, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked; }

  // The row of the terminal in `folder` (the list follows the scan's order, not ours).
  int row_of(const std::filesystem::path& folder) const {
    const QString path = QString::fromStdString(path_to_utf8(folder));
    for (int row = 0; row < row_count(); ++row) {
      if (row_data(row, TerminalListModel::PathRole).toString() == path) return row;
    }
    throw std::runtime_error("no row for " + path_to_utf8(folder));
  }

  // The ticked rows, top to bottom.
  std::vector<int> ticked_rows() const {
    std::vector<int> rows;
    for (int row = 0; row < row_count(); ++row) {
      if (row_ticked(row)) rows.push_back(row);
    }
    return rows;
  }

  // A left click in the middle of the row, as the user ticks a terminal.
  void click_row(int row) {
    if (!window->isVisible()) show_window();
    TerminalListView& list = terminal_list();
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(index).center());
  }

  TempDir dir;
  FakeDialogs dialogs;
  std::ostringstream diagnostics;
  std::filesystem::path log_file;  // none unless a test sets it before open_window
  // Hears every command on its worker thread, from the next open_window on (none when null).
  DeployProgress* deploy_observer = nullptr;
  std::unique_ptr<ModernInstallerApp> window;
};

}  // namespace installer::test
