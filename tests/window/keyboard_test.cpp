// Keyboard use: Tab reaches every control of a page, each carrying a name for screen
// readers; Space ticks the current terminal and the arrow keys move between them; Enter
// presses the focused button.

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "window/window_fixture.h"

namespace installer::test {
namespace {

class KeyboardTest : public WindowTest {
 protected:
  // Presses Tab in the window until the focus comes back to where it was; the widgets met.
  std::vector<QWidget*> tab_round() {
    std::vector<QWidget*> met;
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
      start = QApplication::focusWidget();
    }
    if (start == nullptr) return met;
    met.push_back(start);
    for (int presses = 0; presses < 40; ++presses) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (now == start || now == nullptr) break;
      met.push_back(now);
    }
    return met;
  }

  // Object names (class names for unnamed widgets), for readable failures.
  static QStringList names_of(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* one : widgets)
      names << (one->objectName().isEmpty() ? QString(one->metaObject()->className()) : one->objectName());
    return names;
  }

  static bool contains(const std::vector<QWidget*>& widgets, const QWidget* wanted) {
    return std::find(widgets.begin(), widgets.end(), wanted) != widgets.end();
  }

  // The name a screen reader gives the widget; for the tab bar, the names of its tabs.
  static QString spoken_name(QWidget* target) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    if (accessible == nullptr) return {};
    if (qobject_cast<QTabBar*>(target) != nullptr) {
      QStringList tabs;
      // Its first children are the tabs; the scroll buttons follow.
      const int count = qobject_cast<QTabBar*>(target)->count();
      for (int i = 0; i < count && i < accessible->childCount(); ++i)
        tabs << accessible->child(i)->text(QAccessible::Name);
      return tabs.join(", ");
    }
    return accessible->text(QAccessible::Name);
  }
};

TEST_F(KeyboardTest, TabReachesEveryControlOfBothPagesAndEachHasAName) {
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  show_window();
  QTabBar* tab_bar = widget<QTabWidget>("tabview").tabBar();

  const std::vector<QWidget*> install_round = tab_round();
  const std::vector<QWidget*> install_controls{tab_bar,
                                               &terminal_list(),
                                               &widget<QPushButton>("btn_select_all"),
                                               &widget<QPushButton>("btn_clear_all"),
                                               &widget<QPushButton>("btn_add_folder"),
                                               &widget<QPushButton>("btn_install"),
                                               &widget<QPushButton>("btn_uninstall")};
  for (QWidget* control : install_controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(contains(install_round, control));
    EXPECT_FALSE(spoken_name(control).isEmpty());
  }
  EXPECT_EQ(spoken_name(tab_bar), "Installation, File Settings");
  // The order follows the page from top to bottom, starting at the tab bar.
  const auto start = std::find(install_round.begin(), install_round.end(), tab_bar);
  ASSERT_NE(start, install_round.end());
  std::vector<QWidget*> from_tab_bar(start, install_round.end());
  from_tab_bar.insert(from_tab_bar.end(), install_round.begin(), start);
  EXPECT_EQ(names_of(from_tab_bar), names_of(install_controls));
  EXPECT_EQ(spoken_name(&terminal_list()), "MT5 Terminals");
  EXPECT_EQ(spoken_name(&widget<QPushButton>("btn_install")), "INSTALL FILES");

  // From the tab bar the arrow key turns to the next page.
  for (int presses = 0; presses < 10 && QApplication::focusWidget() != tab_bar; ++presses)
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), tab_bar);
  QTest::keyClick(window->windowHandle(), Qt::Key_Right);
  ASSERT_EQ(widget<QTabWidget>("tabview").currentWidget(), &widget<QWidget>("tab_settings"));

  std::array<QString, 4> texts;
  const std::array<const char*, 4> boxes{"txt_experts", "txt_indicators", "txt_scripts", "txt_templates"};
  for (std::size_t i = 0; i < 4; ++i) texts[i] = widget<QPlainTextEdit>(boxes[i]).toPlainText();
  const std::vector<QWidget*> settings_round = tab_round();
  std::vector<QWidget*> settings_controls{tab_bar};
  for (const char* name : boxes) settings_controls.push_back(&widget<QPlainTextEdit>(name));
  settings_controls.push_back(&widget<QPushButton>("btn_save"));
  settings_controls.push_back(&widget<QPushButton>("btn_reset"));
  for (QWidget* control : settings_controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(contains(settings_round, control));
    EXPECT_FALSE(spoken_name(control).isEmpty());
  }
  EXPECT_EQ(spoken_name(&widget<QPlainTextEdit>("txt_experts")), "Expert Advisors List (.ex5)");
  const auto settings_start = std::find(settings_round.begin(), settings_round.end(), tab_bar);
  ASSERT_NE(settings_start, settings_round.end());
  std::vector<QWidget*> settings_order(settings_start, settings_round.end());
  settings_order.insert(settings_order.end(), settings_round.begin(), settings_start);
  EXPECT_EQ(names_of(settings_order), names_of(settings_controls));
  // Tab left every box without typing into it.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(widget<QPlainTextEdit>(boxes[i]).toPlainText(), texts[i]) << boxes[i];
}

TEST_F(KeyboardTest, InAShortWindowTheCursorOfEachBoxReachedWithTabIsScrolledIntoView) {
  open_window();
  show_window({600, 330});
  show_page("tab_settings");
  const auto& scroll_area = widget<QScrollArea>("settings_scroll");
  ASSERT_GT(scroll_area.verticalScrollBar()->maximum(), 0);

  for (const Qt::KeyboardModifiers direction :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    SCOPED_TRACE(direction == Qt::NoModifier ? "Tab" : "Shift+Tab");
    int boxes_met = 0;
    for (int presses = 0; presses < 20; ++presses) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab, direction);
      auto* box = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
      if (box == nullptr) continue;
      ++boxes_met;
      // Where the user types: the box's text cursor is in sight.
      const QRect cursor(box->viewport()->mapTo(scroll_area.viewport(), box->cursorRect().topLeft()),
                         box->cursorRect().size());
      EXPECT_TRUE(scroll_area.viewport()->rect().contains(cursor)) << box->objectName().toStdString();
    }
    EXPECT_GE(boxes_met, 4);
  }
}

TEST_F(KeyboardTest, SpaceTicksTheCurrentTerminalAndArrowsMoveBetweenThem) {
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  add_terminal("T3", "C:\\Brokers\\Three");
  open_window();
  show_window();
  for (int presses = 0; presses < 10 && QApplication::focusWidget() != &terminal_list(); ++presses)
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &terminal_list());

  QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // the first row is current on arrival
  EXPECT_EQ(ticked_rows(), std::vector<int>{0});

  QTest::keyClick(window->windowHandle(), Qt::Key_Down);
  QTest::keyClick(window->windowHandle(), Qt::Key_Down);
  QTest::keyClick(window->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(ticked_rows(), (std::vector<int>{0, 2}));

  QTest::keyClick(window->windowHandle(), Qt::Key_Up);
  QTest::keyClick(window->windowHandle(), Qt::Key_Up);
  QTest::keyClick(window->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(ticked_rows(), std::vector<int>{2});
}

TEST_F(KeyboardTest, ReturnOrTheKeypadsEnterClicksTheFocusedButtonOfEitherPage) {
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  open_window();
  show_window();

  // Return on Select All ticks every terminal, as a click does.
  widget<QPushButton>("btn_select_all").setFocus();
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(ticked_rows(), (std::vector<int>{0, 1}));

  struct Case {
    const char* page;
    const char* button;
  };
  const Case cases[] = {{"tab_install", "btn_select_all"}, {"tab_install", "btn_clear_all"},
                        {"tab_install", "btn_install"},    {"tab_install", "btn_uninstall"},
                        {"tab_settings", "btn_save"},      {"tab_settings", "btn_reset"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    show_page(c.page);
    auto& button = widget<QPushButton>(c.button);
    button.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &button);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    dialogs.answer_next(false);  // for the questions of UNINSTALL FILES and RESET DEFAULTS
    dialogs.answer_next(false);
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    // A command runs on its own with the buttons off; then the button takes the focus again.
    wait_for_command();
    button.setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    wait_for_command();
    button.setFocus();
    EXPECT_EQ(clicks.count(), 2);
    // With Ctrl or Alt held the key is a shortcut of something else, not a click.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 2);
    dialogs.answers.clear();
  }
}

}  // namespace
}  // namespace installer::test
