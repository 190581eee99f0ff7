// The statuses beside the terminals stay true while the window is open: read again when it
// comes to the front, on F5 and "Refresh Statuses", and when a command ends, off the window's
// thread; the list stays the one scan. A lock held here plays another running copy at work.

#include <QMenu>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/status_reader.h"
#include "deploy/terminal_folder.h"
#include "deploy/terminal_lock.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class LiveStatusTest : public WindowTest {
 protected:
  void SetUp() override {
    write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}});
    add_kit_files({"EA.ex5", "chart.tpl"});
    held = add_terminal("T1", "C:\\Brokers\\Held");
    other = add_terminal("T2", "C:\\Brokers\\Other");
  }
  void TearDown() override {
    let_go();
    WindowTest::TearDown();
  }

  // Another running copy at work on `held`, until let_go.
  void hold() {
    folder_ = std::make_unique<TerminalFolder>(TerminalFolder::open(held));
    lock_ = std::make_unique<TerminalLock>(*folder_);
  }
  void let_go() {
    lock_.reset();
    folder_.reset();
  }

  // "Refresh Statuses" from the menu of a row the scan found.
  void refresh_by_menu() {
    TerminalListView& list = terminal_list();
    const QModelIndex index = list.model()->index(row_of(other), 0);
    QTest::mousePress(list.viewport(), Qt::RightButton, Qt::NoModifier, list.visualRect(index).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->findChild<QAction*>("action_remove_from_list")->isVisible());
    QAction* refresh = menu->findChild<QAction*>("action_refresh_statuses");
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->text(), "Refresh Statuses");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(refresh).center());
  }

  // Another window comes to the front, then this one again.
  void come_back_to_the_front() {
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  QString status_of(const fs::path& terminal) const { return row_status(row_of(terminal)); }

  fs::path held, other;

 private:
  std::unique_ptr<TerminalFolder> folder_;
  std::unique_ptr<TerminalLock> lock_;
};

TEST_F(LiveStatusTest, ABusyRowTurnsBackWhenTheStatusesAreAskedForAgain) {
  hold();
  open_window();
  show_window();
  ASSERT_EQ(status_of(held), "Busy");
  EXPECT_TRUE(row_data(row_of(held), Qt::ToolTipRole).toString().contains("another copy of Vormalin Manager is working"));

  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"F5", [&] { QTest::keyClick(window->windowHandle(), Qt::Key_F5); }},
      {"Refresh Statuses", [&] { refresh_by_menu(); }},
      {"coming to the front", [&] { come_back_to_the_front(); }},
  };
  for (const auto& [way, ask_again] : ways) {
    SCOPED_TRACE(way);
    let_go();
    EXPECT_EQ(status_of(held), "Busy");  // nothing has read it since
    ask_again();
    EXPECT_EQ(status_of(held), "Not installed");
    EXPECT_FALSE(row_data(row_of(held), Qt::ToolTipRole).toString().contains("another copy"));
    hold();
    ask_again();
    EXPECT_EQ(status_of(held), "Busy");
  }
  EXPECT_EQ(row_count(), 2);  // the statuses, never a new scan
}

TEST_F(LiveStatusTest, ABusyRowTurnsBackWhenACommandOnAnotherTerminalEnds) {
  hold();
  open_window();
  show_window();
  ASSERT_EQ(status_of(held), "Busy");
  let_go();

  click_row(row_of(other));
  click("btn_install");
  EXPECT_EQ(status_of(other), "Installed");
  EXPECT_EQ(status_of(held), "Not installed");
}

TEST_F(LiveStatusTest, ATerminalMadeElsewhereIsNotListedByARefresh) {
  open_window();
  show_window();
  add_terminal("T3", "C:\\Brokers\\Later");
  QTest::keyClick(window->windowHandle(), Qt::Key_F5);
  wait_for_statuses();
  EXPECT_EQ(row_count(), 2);
}

// A read asked for while one runs follows it, and only the newest read's statuses are shown:
// those of a kit the lists no longer name never reach the list.
TEST_F(LiveStatusTest, OnlyTheNewestReadIsShown) {
  add_kit_files({"Other.ex5"});
  write_bytes(held / "MQL5" / "Experts" / "EA.ex5", "kit:EA.ex5");
  std::vector<std::vector<TerminalStatus>> shown;
  StatusReader reader([&](const std::vector<TerminalStatus>& statuses) { shown.push_back(statuses); });
  const std::vector<TerminalInfo> terminals{TerminalInfo{path_to_utf8(held), "Held"}};
  reader.read(prepare_kit(program_dir(), {.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}}),
              terminals);
  reader.read(prepare_kit(program_dir(), {.experts = {"Other.ex5"}, .indicators = {}, .scripts = {}, .templates = {}}),
              terminals);
  EXPECT_TRUE(reader.reading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.reading(); }, 30000));
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 1u);
  EXPECT_EQ(shown[0][0].status.state, InstallState::NotInstalled);  // Other.ex5's, not EA.ex5's

  // Stopped: nothing is shown of it.
  reader.read(prepare_kit(program_dir(), {.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}}),
              terminals);
  reader.stop();
  EXPECT_FALSE(reader.reading());
  QTest::qWait(50);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace installer::test
