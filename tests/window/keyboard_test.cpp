// Keyboard and screen-reader use: every control is reached with Tab and carries a name.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "window/window_fixture.h"

namespace installer::test {
namespace {

using KeyboardTest = WindowTest;

// The widgets met when pressing Tab from the first one round to where it started.
QSet<QWidget*> tab_cycle(QWidget* start) {
  QSet<QWidget*> reached;
  QWidget* widget = start;
  do {
    reached.insert(widget);
    widget = widget->nextInFocusChain();
  } while (widget != start && reached.size() < 10000);
  QSet<QWidget*> focusable;
  for (QWidget* candidate : reached) {
    if (candidate->isVisibleTo(start->window()) && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus))
      focusable.insert(candidate);
  }
  return focusable;
}

TEST_F(KeyboardTest, EveryControlIsReachedWithTabAndNamed) {
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\Two");
  ModernInstallerApp& app = open_window();
  app.show();

  // Both pages take part in the focus chain while their tab is shown.
  for (QWidget* page : {app.tab_install, app.tab_settings}) {
    app.tabview->setCurrentWidget(page);
    QApplication::processEvents();
    const QSet<QWidget*> reached = tab_cycle(&app);
    EXPECT_TRUE(reached.contains(app.tabview->tabBar()));
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
      EXPECT_TRUE(reached.contains(button)) << button->text().toStdString();
      EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
    }
    for (QPlainTextEdit* box : page->findChildren<QPlainTextEdit*>()) {
      EXPECT_TRUE(reached.contains(box)) << box->objectName().toStdString();
      EXPECT_FALSE(box->accessibleName().isEmpty()) << box->objectName().toStdString();
      EXPECT_TRUE(box->tabChangesFocus()) << "Tab must leave the box, not insert a tab";
    }
  }
  EXPECT_EQ(app.tab_install->findChildren<QCheckBox*>().size(), 2);
  EXPECT_EQ(app.tab_settings->findChildren<QPlainTextEdit*>().size(), 4);
}

TEST_F(KeyboardTest, SpaceTicksTheFocusedTerminal) {
  add_terminal("T1", "C:\\Brokers\\One");
  ModernInstallerApp& app = open_window();
  app.show();
  QApplication::setActiveWindow(&app);
  app.checkbox_vars[0]->setFocus(Qt::TabFocusReason);

  QTest::keyClick(app.checkbox_vars[0], Qt::Key_Space);

  ASSERT_EQ(app.get_selected_terminals().size(), 1u);
  EXPECT_EQ(app.get_selected_terminals()[0].path, app.terminals[0].path);
}

}  // namespace
}  // namespace installer::test
