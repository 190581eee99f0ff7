// The Installation tab: the terminal list and its tick commands.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "window/window_fixture.h"

namespace installer::test {
namespace {

class InstallTabTest : public WindowTest {
 protected:
  // Four terminals; returns the window with them listed in scan order.
  ModernInstallerApp& open_with_terminals(int count) {
    for (int i = 0; i < count; ++i)
      add_terminal("T" + std::to_string(i), "C:\\Program Files\\Broker " + std::to_string(i));
    return open_window();
  }

  QPushButton* button(const QString& text) {
    for (auto* candidate : window->tab_install->findChildren<QPushButton*>())
      if (candidate->text() == text) return candidate;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  std::vector<std::string> selected_paths() const {
    std::vector<std::string> paths;
    for (const auto& terminal : window->get_selected_terminals()) paths.push_back(terminal.path);
    return paths;
  }
};

TEST_F(InstallTabTest, NoTerminalsShowsTheRedNoticeAndNoCheckBox) {
  ModernInstallerApp& app = open_window();

  EXPECT_TRUE(app.terminals.empty());
  EXPECT_TRUE(app.checkbox_vars.empty());
  EXPECT_TRUE(app.scroll_frame->findChildren<QCheckBox*>().isEmpty());
  auto* notice = app.scroll_frame->findChild<QLabel*>("noTerminalsNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), "No MT5 Terminals found.");
  EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor("#ff0000"));

  app.select_all();
  app.deselect_all();
  EXPECT_TRUE(app.get_selected_terminals().empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(InstallTabTest, OneUntickedBoxPerTerminalNamedAfterItsBroker) {
  add_terminal("A", "C:\\Program Files\\Same Broker");
  add_terminal("B", "D:\\Other\\Same Broker");
  add_terminal("C", "C:\\Program Files\\R&D Markets");
  ModernInstallerApp& app = open_window();

  ASSERT_EQ(app.checkbox_vars.size(), 3u);
  ASSERT_EQ(app.terminals.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(app.checkbox_vars[i]->isChecked());
    EXPECT_EQ(app.checkbox_vars[i]->accessibleName().toStdString(), app.terminals[i].name);
  }
  QStringList names;
  for (auto* box : app.checkbox_vars) names << box->accessibleName();
  names.sort();
  EXPECT_EQ(names, QStringList({"R&D Markets", "Same Broker", "Same Broker"}));
  // '&' is shown as itself, not taken as a keyboard mnemonic.
  for (auto* box : app.checkbox_vars) {
    if (box->accessibleName() == "R&D Markets") {
      EXPECT_EQ(box->text(), "R&&D Markets");
    }
  }
}

TEST_F(InstallTabTest, SelectionFollowsScanOrderWhateverTheTickOrder) {
  ModernInstallerApp& app = open_with_terminals(4);
  app.show();

  QTest::mouseClick(app.checkbox_vars[3], Qt::LeftButton);
  QTest::mouseClick(app.checkbox_vars[1], Qt::LeftButton);

  EXPECT_EQ(selected_paths(), (std::vector<std::string>{app.terminals[1].path, app.terminals[3].path}));
}

TEST_F(InstallTabTest, SelectAllThenUntickOneThenClearAll) {
  ModernInstallerApp& app = open_with_terminals(4);
  app.show();

  button("Select All")->click();
  EXPECT_EQ(app.get_selected_terminals().size(), 4u);

  QTest::mouseClick(app.checkbox_vars[2], Qt::LeftButton);
  EXPECT_EQ(selected_paths(),
            (std::vector<std::string>{app.terminals[0].path, app.terminals[1].path, app.terminals[3].path}));

  button("Clear All")->click();
  EXPECT_TRUE(app.get_selected_terminals().empty());
  for (auto* box : app.checkbox_vars) EXPECT_FALSE(box->isChecked());
}

TEST_F(InstallTabTest, ButtonsHaveTheirSizesAndOrder) {
  ModernInstallerApp& app = open_with_terminals(1);
  app.show();

  QPushButton* select = button("Select All");
  QPushButton* clear = button("Clear All");
  QPushButton* install = button("INSTALL FILES");
  QPushButton* uninstall = button("UNINSTALL FILES");
  ASSERT_TRUE(select && clear && install && uninstall);
  EXPECT_EQ(select->width(), 100);
  EXPECT_EQ(clear->width(), 100);
  EXPECT_EQ(install->height(), 45);
  EXPECT_EQ(uninstall->height(), 35);
  EXPECT_TRUE(install->font().bold());

  const auto top = [&](QWidget* w) { return w->mapTo(app.tab_install, QPoint(0, 0)).y(); };
  const auto bottom = [&](QWidget* w) { return top(w) + w->height(); };
  EXPECT_EQ(top(install) - bottom(select), 15);
  EXPECT_EQ(top(uninstall) - bottom(install), 5);
  EXPECT_EQ(app.tab_install->height() - bottom(uninstall), 10);
  EXPECT_EQ(install->width(), app.tab_install->width() - 20);
}

TEST_F(InstallTabTest, ManyTerminalsScrollInsideTheListWhileTheButtonsStay) {
  ModernInstallerApp& app = open_with_terminals(60);
  app.show();
  QApplication::processEvents();

  QPushButton* install = button("INSTALL FILES");
  ASSERT_NE(install, nullptr);
  EXPECT_TRUE(install->isVisible());
  EXPECT_LE(install->mapTo(&app, QPoint(0, install->height())).y(), app.height());
  EXPECT_LE(app.scroll_frame->height(), app.tab_install->height());
}

}  // namespace
}  // namespace installer::test
