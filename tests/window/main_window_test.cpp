// The main window as it opens: title, size, tabs, footer, and the first-start file.

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include "config/config_format.h"
#include "config/config_store.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensWithTitleSizeAndTheInstallationTab) {
  ModernInstallerApp& app = open_window();
  app.show();

  EXPECT_EQ(app.windowTitle(), "Vormalin Manager (Reset Support)");
  EXPECT_EQ(app.size(), QSize(600, 850));
  ASSERT_EQ(app.tabview->count(), 2);
  EXPECT_EQ(app.tabview->tabText(0), "Installation");
  EXPECT_EQ(app.tabview->tabText(1), "File Settings");
  EXPECT_EQ(app.tabview->currentWidget(), app.tab_install);
  EXPECT_EQ(app.tabview->widget(1), app.tab_settings);
}

TEST_F(MainWindowTest, FooterIsOneGreyLineCentredUnderTheTabView) {
  ModernInstallerApp& app = open_window();
  app.show();

  EXPECT_EQ(app.lbl_footer->parentWidget(), &app);
  EXPECT_FALSE(app.lbl_footer->text().isEmpty());
  EXPECT_FALSE(app.lbl_footer->text().contains('\n'));
  EXPECT_EQ(app.lbl_footer->font().pixelSize(), 10);
  EXPECT_EQ(app.lbl_footer->palette().color(QPalette::WindowText), QColor("#999999"));

  const QRect tabs = app.tabview->geometry();
  const QRect footer = app.lbl_footer->geometry();
  EXPECT_EQ(tabs.left(), 20);
  EXPECT_EQ(tabs.top(), 20);
  EXPECT_EQ(app.width() - tabs.right() - 1, 20);
  EXPECT_EQ(footer.top() - tabs.bottom() - 1, 25);  // 20 under the tab view, 5 above the footer
  EXPECT_EQ(app.height() - footer.bottom() - 1, 5);
  EXPECT_NEAR(footer.center().x(), app.width() / 2, 1);
}

TEST_F(MainWindowTest, ResizingKeepsTheFooterOnTheBottomEdge) {
  ModernInstallerApp& app = open_window();
  app.show();
  app.resize(800, 600);
  QApplication::processEvents();

  EXPECT_EQ(app.tabview->width(), 800 - 40);
  EXPECT_EQ(app.height() - app.lbl_footer->geometry().bottom() - 1, 5);
  EXPECT_NEAR(app.lbl_footer->geometry().center().x(), 400, 1);
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsFile) {
  open_window();

  EXPECT_EQ(read_bytes(program_dir() / CONFIG_FILENAME), serialize_config(DEFAULT_CONFIG));
  EXPECT_EQ(window->config_data, DEFAULT_CONFIG);
}

TEST_F(MainWindowTest, ExistingFileIsReadAndLeftAsItWas) {
  const std::string bytes = R"({"experts": ["Mine.ex5"], "extra": 1})";
  write_bytes(program_dir() / CONFIG_FILENAME, bytes);

  open_window();
  window.reset();  // closing asks nothing and saves nothing

  EXPECT_EQ(read_bytes(program_dir() / CONFIG_FILENAME), bytes);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace installer::test
