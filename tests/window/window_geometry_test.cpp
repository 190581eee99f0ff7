// The window on a screen smaller than it asks for: it takes the work area there is, centred,
// the terminal list gives up height first, and every control stays whole and reachable.

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "app/window_geometry.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

const QSize WANTED{600, 850};

struct GeometryCase {
  const char* what;
  QRect available;
  QSize minimum;
  QRect expected;
};

TEST(InitialWindowGeometry, TakesWhatTheWorkAreaOffersCentredAndNotBelowTheMinimum) {
  const GeometryCase cases[] = {
      {"room to spare: the size asked for, centred", {0, 0, 1920, 1040}, {300, 400}, {660, 95, 600, 850}},
      {"150 % on 1920x1080 less a frame", {8, 31, 1264, 649}, {300, 400}, {340, 31, 600, 649}},
      {"work area beside a task bar on the left", {48, 0, 1232, 1000}, {300, 400}, {364, 75, 600, 850}},
      {"narrow and short", {0, 0, 500, 450}, {300, 400}, {0, 0, 500, 450}},
      {"below the minimum: the minimum from the top left", {10, 20, 280, 300}, {300, 400}, {10, 20, 300, 400}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(initial_window_geometry(WANTED, c.available, c.minimum), c.expected);
  }
}

class SmallScreenTest : public WindowTest {
 protected:
  // A widget's rectangle in the window's coordinates.
  static QRect in_window(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

  // Each named button is shown whole inside the window, at its fixed height.
  void expect_whole(std::initializer_list<std::pair<const char*, int>> buttons) {
    for (const auto& [name, height] : buttons) {
      SCOPED_TRACE(name);
      const auto& button = widget<QPushButton>(name);
      EXPECT_TRUE(button.isVisible());
      EXPECT_TRUE(window->rect().contains(in_window(button))) << in_window(button).bottom() << " " << window->height();
      EXPECT_EQ(button.height(), height);
    }
  }

  // Every box of File Settings comes into view as the page scrolls.
  void expect_boxes_reachable() {
    auto& scroll_area = widget<QScrollArea>("settings_scroll");
    for (const char* name : {"txt_experts", "txt_indicators", "txt_scripts", "txt_templates"}) {
      SCOPED_TRACE(name);
      auto& box = widget<QPlainTextEdit>(name);
      // (ensureWidgetVisible would bring in only the box's text cursor.)
      const QPoint middle = box.mapTo(scroll_area.widget(), box.rect().center());
      scroll_area.ensureVisible(middle.x(), middle.y(), 0, box.height() / 2 + 1);
      QCoreApplication::processEvents();
      const QRect in_view(box.mapTo(scroll_area.viewport(), QPoint(0, 0)), box.size());
      EXPECT_TRUE(scroll_area.viewport()->rect().contains(in_view));
    }
  }

  void add_terminals(int count) {
    for (int i = 0; i < count; ++i) add_terminal("T" + std::to_string(i), "C:\\Brokers\\" + std::to_string(i));
  }
};

TEST_F(SmallScreenTest, OnAShortWorkAreaTheListGivesUpTheHeightAndTheButtonsStayWhole) {
  add_terminals(30);
  open_window();
  show_window();
  const int list_height = terminal_list().height();
  const QRect install_before = in_window(widget<QPushButton>("btn_install"));

  // 1920x1080 at 200 %: 960x540 logical, less a task bar and the title bar.
  const QRect available(0, 0, 960, 486);
  const QRect placed = initial_window_geometry(WANTED, available, window->minimumSizeHint());
  EXPECT_EQ(placed, QRect(180, 0, 600, 486));
  window->setGeometry(placed);
  QCoreApplication::processEvents();

  EXPECT_EQ(window->size(), QSize(600, 486));
  EXPECT_EQ(terminal_list().height(), list_height - (850 - 486));  // all of it from the list
  EXPECT_EQ(in_window(widget<QPushButton>("btn_install")).top(), install_before.top() - (850 - 486));
  expect_whole({{"btn_select_all", 28}, {"btn_clear_all", 28}, {"btn_install", 45}, {"btn_uninstall", 35}});
  EXPECT_GT(terminal_list().verticalScrollBar()->maximum(), 0);  // the rows scroll into reach

  show_page("tab_settings");
  expect_whole({{"btn_save", 40}, {"btn_reset", 30}});
  expect_boxes_reachable();
}

TEST_F(SmallScreenTest, AtItsMinimumSizeEveryControlIsWholeOrScrollsIntoReach) {
  add_terminals(30);
  open_window();
  show_window();
  const QRect placed = initial_window_geometry(WANTED, QRect(0, 0, 200, 200), window->minimumSizeHint());
  window->setGeometry(placed);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), window->minimumSizeHint());
  EXPECT_EQ(window->size(), window->minimumSize());  // the user cannot make it smaller either

  expect_whole({{"btn_select_all", 28}, {"btn_clear_all", 28}, {"btn_install", 45}, {"btn_uninstall", 35}});
  EXPECT_GE(terminal_list().viewport()->height(), 2 * terminal_list().sizeHintForRow(0));
  show_page("tab_settings");
  expect_whole({{"btn_save", 40}, {"btn_reset", 30}});
  expect_boxes_reachable();
}

}  // namespace
}  // namespace installer::test
