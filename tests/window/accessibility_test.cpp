// Screen readers: the terminal list is a list of check boxes, each named after its whole
// terminal name, checked as it is ticked, and ticked by its toggle action.

#include <QAccessible>

#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EachRowIsACheckBoxNamedAfterItsTerminalAndTickedByItsToggleAction) {
  const std::string long_name = "Vormalin Global Markets International Holdings Limited Trade Server 17";
  add_terminal("T1", "C:\\Brokers\\One");
  add_terminal("T2", "C:\\Brokers\\" + long_name);
  add_terminal("T3", "C:\\Brokers\\Three");
  open_window();
  show_window();

  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&terminal_list());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "MT5 Terminals");
  ASSERT_EQ(list->childCount(), 3);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    QAccessibleInterface* item = list->child(row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::CheckBox);
    EXPECT_EQ(item->text(QAccessible::Name), row_name(row));  // the whole name, never the cut one
    EXPECT_EQ(item->text(QAccessible::Description), row_status(row));
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    EXPECT_EQ(list->indexOfChild(item), row);
  }
  QStringList names;
  for (int row = 0; row < 3; ++row) names << list->child(row)->text(QAccessible::Name);
  EXPECT_TRUE(names.contains(QString::fromStdString(long_name)));

  // A click ticks the row for the screen reader too.
  click_row(1);
  EXPECT_TRUE(list->child(1)->state().checked);

  // The toggle action ticks and unticks.
  QAccessibleActionInterface* actions = list->child(2)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(ticked_rows(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(list->child(2)->state().checked);
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(ticked_rows(), std::vector<int>{1});
}

TEST_F(AccessibilityTest, ARowDescribesTheInstallationStatus) {
  write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  add_kit_files({"EA.ex5"});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  show_window();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&terminal_list());
  ASSERT_NE(list, nullptr);

  list->child(row_of(terminal))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  click("btn_install");

  EXPECT_EQ(list->child(row_of(terminal))->text(QAccessible::Description), "Installed");
}

}  // namespace
}  // namespace installer::test
