// The main window as it opens: title, size, tabs, footer, and the first-start file.

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include "base/log_folder.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

using MainWindowTest = WindowTest;

// A widget's rectangle in the window's coordinates.
QRect rect_in_window(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

TEST_F(MainWindowTest, OpensWithTitleSizeAndTheInstallationTab) {
  ModernInstallerApp& app = open_window();
  show_window();

  EXPECT_EQ(app.objectName(), "ModernInstallerApp");
  EXPECT_NE(qobject_cast<QMainWindow*>(&app), nullptr);
  EXPECT_EQ(app.windowTitle(), "Vormalin Manager (Reset Support)");
  EXPECT_EQ(app.size(), QSize(600, 850));
  auto& tabs = widget<QTabWidget>("tabview");
  ASSERT_EQ(tabs.count(), 2);
  EXPECT_EQ(tabs.tabText(0), "Installation");
  EXPECT_EQ(tabs.tabText(1), "File Settings");
  // Ties each tab position to its page object: two pages swapped under unchanged titles would pass
  // the text checks above and fail here.
  EXPECT_EQ(tabs.widget(0), &widget<QWidget>("tab_install"));
  EXPECT_EQ(tabs.widget(1), &widget<QWidget>("tab_settings"));
  EXPECT_EQ(tabs.currentWidget(), &widget<QWidget>("tab_install"));

  // Turns to the settings page first, because the window opens on the installation page and
  // showing that one straight away would prove nothing.
  show_page("tab_settings");
  EXPECT_EQ(tabs.currentWidget(), &widget<QWidget>("tab_settings"));
  show_page("tab_install");
  EXPECT_EQ(tabs.currentWidget(), &widget<QWidget>("tab_install"));
}

// The log stays where Qt kept it for the window (users and support know that file), now
// found without Qt, so the command line writes to the same one.
TEST(LogFolder, IsQtsLocalDataFolderOfTheProgram) {
  // Both names are global to the test process, so they are kept here and put back before the first
  // assertion; an ASSERT that returns early then can't leave them changed for later tests.
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName("Vormalin");
  QCoreApplication::setApplicationName("Vormalin Manager");
  // Qt builds this folder from the organisation and application names in force at the time of the
  // call, so it has to be asked between setting them and restoring them.
  const QString qt_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);

  ASSERT_FALSE(qt_folder.isEmpty());
  // Goes through UTF-16 so that a user folder with letters outside ASCII gives the same path
  // whatever the narrow encoding of the system is.
  EXPECT_EQ(user_log_folder(LogFolderVariables::from_process()), std::filesystem::path(qt_folder.toStdU16String()));
}

TEST_F(MainWindowTest, ScreenReadersMeetTheWindowAsAWindow) {
  ModernInstallerApp& app = open_window();
  show_window();

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&app);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Vormalin Manager (Reset Support)");
}

TEST_F(MainWindowTest, FooterIsOneGreyLineCentredUnderTheTabView) {
  ModernInstallerApp& app = open_window();
  show_window();
  const auto& footer_label = widget<QLabel>("lbl_footer");

  EXPECT_FALSE(footer_label.text().isEmpty());
  EXPECT_FALSE(footer_label.text().contains('\n'));
  EXPECT_EQ(footer_label.font().pixelSize(), 10);
  EXPECT_FALSE(footer_label.font().bold());
  EXPECT_EQ(footer_label.palette().color(QPalette::WindowText), QColor("#999999"));

  const QRect tabs = rect_in_window(widget<QTabWidget>("tabview"));
  const QRect footer = rect_in_window(footer_label);
  EXPECT_EQ(tabs.left(), 20);
  EXPECT_EQ(tabs.top(), 20);
  // QRect::right() is the last column inside the rectangle, hence the extra 1: a tab view from 20
  // with a width of 560 ends at column 579, and 600 - 579 - 1 = 20. The same holds for bottom()
  // below.
  EXPECT_EQ(app.width() - tabs.right() - 1, 20);
  EXPECT_EQ(footer.top() - tabs.bottom() - 1, 25);  // 20 under the tab view, 5 above the footer
  EXPECT_EQ(app.height() - footer.bottom() - 1, 5);
  // QRect::center() rounds to whole pixels: a rectangle over columns 0 to 599 has its centre at
  // 299, while half the width is 300. One pixel either way is therefore allowed.
  EXPECT_NEAR(footer.center().x(), app.width() / 2, 1);
}

TEST_F(MainWindowTest, ResizingKeepsTheMarginsAndTheFooterOnTheBottomEdge) {
  open_window();
  show_window();
  // Covers a window wider but lower than the opening 600 by 850, one smaller both ways, and one
  // larger both ways.
  for (const QSize size : {QSize(800, 600), QSize(450, 500), QSize(1000, 1000)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window->resize(size);
    // Lets the resize and the layout it causes take effect; the rectangles read below could
    // otherwise still be those of the previous size.
    QCoreApplication::processEvents();

    const QRect tabs = rect_in_window(widget<QTabWidget>("tabview"));
    const QRect footer = rect_in_window(widget<QLabel>("lbl_footer"));
    // Compares with the width the window really has, not the one asked for; the 40 are the margins
    // of 20 on the left and right.
    EXPECT_EQ(tabs.width(), window->width() - 40);
    EXPECT_EQ(footer.top() - tabs.bottom() - 1, 25);
    EXPECT_EQ(window->height() - footer.bottom() - 1, 5);
    EXPECT_NEAR(footer.center().x(), window->width() / 2, 1);
  }
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsFileAndShowsTheDefaults) {
  open_window();

  EXPECT_EQ(read_bytes(config_file()), serialize_config(DEFAULT_CONFIG));
  // The box holds one name per line with no line break after the last, so this also requires
  // exactly two default experts; at() throws if there are fewer.
  EXPECT_EQ(widget<QPlainTextEdit>("txt_experts").toPlainText(),
            QString::fromStdString(DEFAULT_CONFIG.experts.at(0) + "\n" + DEFAULT_CONFIG.experts.at(1)));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST_F(MainWindowTest, ExistingFileIsReadAndLeftAsItWas) {
  // Differs from what the program would write itself: one list alone, plus a key "extra", so a
  // silent rewrite would show in the bytes.
  const std::string bytes = R"({"experts": ["Mine.ex5"], "extra": 1})";
  write_bytes(config_file(), bytes);

  open_window();
  EXPECT_EQ(widget<QPlainTextEdit>("txt_experts").toPlainText(), "Mine.ex5");
  window.reset();  // closing asks nothing and saves nothing

  // Compared after the window is gone, and as raw bytes, so that a save on closing fails here even
  // if it only changed the spacing or dropped "extra".
  EXPECT_EQ(read_bytes(config_file()), bytes);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace installer::test
