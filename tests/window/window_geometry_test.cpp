// The window on a screen smaller than it asks for: it takes the work area there is, centred,
// the terminal list gives up height first, and every control stays whole and reachable.

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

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

// A frame the window manager adds once the window is shown: the window is moved and cut just
// enough for the whole frame to lie in the work area.
TEST(ClientFittingFrame, PutsTheWholeFrameIntoTheWorkArea) {
  const struct {
    const char* what;
    QRect client;
    QMargins frame;  // the frame's left, title bar, right and bottom
    QRect available;
    QRect expected;
  } cases[] = {
      {"fits already: left alone", {340, 60, 600, 600}, {1, 30, 1, 1}, {0, 0, 1280, 680}, {340, 60, 600, 600}},
      // 150 % on 1920x1080 with a 48 px taskbar: 672 logical pixels, the title bar 32.
      {"the work area's height less the title bar", {340, 0, 600, 672}, {0, 32, 0, 0}, {0, 0, 1280, 672},
       {340, 32, 600, 640}},
      {"under a panel at the top", {100, 24, 600, 488}, {2, 24, 2, 2}, {0, 24, 910, 488}, {100, 48, 600, 462}},
      {"past the right edge: moved in, not cut", {800, 10, 600, 400}, {1, 20, 1, 1}, {0, 0, 1280, 680},
       {679, 20, 600, 400}},
      {"wider than the area: cut to it", {0, 10, 1400, 400}, {1, 20, 1, 1}, {0, 0, 1280, 680}, {1, 20, 1278, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect fitting = client_fitting_frame(c.client, c.client.marginsAdded(c.frame), c.available);
    EXPECT_EQ(fitting, c.expected);
    EXPECT_TRUE(c.available.contains(fitting.marginsAdded(c.frame)));
  }
}

// Qt gives a scaled screen's size rounded to the nearest logical pixel; the window takes only
// whole logical pixels that the device pixels hold (1024 at 150 % is 682.67: 682, not 683).
TEST(WholePixelArea, RoundsEveryScaledLengthDown) {
  const struct {
    const char* what;
    QSize device;     // the screen's work area in device pixels
    qreal ratio;
    QSize expected;   // what the window may take, in logical pixels
  } cases[] = {
      {"1280x1024 at 150 %", {1280, 1024}, 1.5, {852, 682}},
      {"1920x1080 at 150 %: exact", {1920, 1080}, 1.5, {1280, 720}},
      {"1366x768 at 125 %", {1366, 768}, 1.25, {1092, 613}},
      {"1366x768 at 200 %: a whole ratio is exact", {1366, 768}, 2.0, {683, 384}},
      {"100 %", {1366, 728}, 1.0, {1366, 728}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // What Qt gives: each length divided by the ratio and rounded to the nearest.
    const QRect given(10, 20, static_cast<int>(std::lround(c.device.width() / c.ratio)),
                      static_cast<int>(std::lround(c.device.height() / c.ratio)));
    const QRect area = whole_pixel_area(given, c.ratio);
    EXPECT_EQ(area, QRect(QPoint(10, 20), c.expected));
    EXPECT_LE(area.width() * c.ratio, c.device.width());
    EXPECT_LE(area.height() * c.ratio, c.device.height());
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
  place_window(*window, WANTED, window->content_minimum_size(), QRect(0, 0, 960, 486));
  QCoreApplication::processEvents();

  EXPECT_EQ(window->size(), QSize(600, 486));
  EXPECT_EQ(window->geometry().x(), 180);
  EXPECT_EQ(terminal_list().height(), list_height - (850 - 486));  // all of it from the list
  EXPECT_EQ(in_window(widget<QPushButton>("btn_install")).top(), install_before.top() - (850 - 486));
  expect_whole({{"btn_select_all", 28}, {"btn_clear_all", 28}, {"btn_install", 45}, {"btn_uninstall", 35}});
  EXPECT_GT(terminal_list().verticalScrollBar()->maximum(), 0);  // the rows scroll into reach
  EXPECT_FALSE(widget<QScrollArea>("windowScroll").verticalScrollBar()->isVisible());  // the window itself needs none

  show_page("tab_settings");
  expect_whole({{"btn_save", 40}, {"btn_reset", 30}});
  expect_boxes_reachable();
}

TEST_F(SmallScreenTest, AtItsMinimumSizeEveryControlIsWholeOrScrollsIntoReach) {
  add_terminals(30);
  open_window();
  show_window();
  const QSize content = window->content_minimum_size();
  place_window(*window, WANTED, content, QRect(QPoint(0, 0), content));
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), content);
  EXPECT_EQ(window->minimumSize(), content);  // the user cannot make it smaller either
  EXPECT_FALSE(widget<QScrollArea>("windowScroll").verticalScrollBar()->isVisible());

  expect_whole({{"btn_select_all", 28}, {"btn_clear_all", 28}, {"btn_install", 45}, {"btn_uninstall", 35}});
  EXPECT_GE(terminal_list().viewport()->height(), 2 * terminal_list().sizeHintForRow(0));
  show_page("tab_settings");
  expect_whole({{"btn_save", 40}, {"btn_reset", 30}});
  expect_boxes_reachable();
}

// A screen smaller than the window's content (1366x768 at 200 %: 683x384 logical): the window
// takes the screen, no more, and its content scrolls so every button comes into reach whole.
TEST_F(SmallScreenTest, OnAScreenSmallerThanItsContentTheWindowFitsAndItsContentScrolls) {
  add_terminals(30);
  open_window();
  show_window();
  const QRect screen(0, 0, 683, 384);
  ASSERT_GT(window->content_minimum_size().height(), screen.height()) << "the case needs a screen too small";
  place_window(*window, WANTED, window->content_minimum_size(), screen);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(600, screen.height()));
  EXPECT_EQ(window->minimumSize().height(), screen.height());

  auto& scroll = widget<QScrollArea>("windowScroll");
  EXPECT_TRUE(scroll.verticalScrollBar()->isVisible());
  for (const char* name : {"btn_select_all", "btn_add_folder", "btn_install", "btn_uninstall", "lbl_footer"}) {
    SCOPED_TRACE(name);
    QWidget& control = widget<QWidget>(name);
    scroll.ensureWidgetVisible(&control, 0, 0);
    QCoreApplication::processEvents();
    const QRect in_view(control.mapTo(scroll.viewport(), QPoint(0, 0)), control.size());
    EXPECT_TRUE(scroll.viewport()->rect().contains(in_view)) << in_view.top() << " " << in_view.bottom();
  }
}

// 1280x1024 at 150 %: Qt says 683 logical pixels high, 1024.5 device pixels; the window takes 682.
TEST_F(SmallScreenTest, AtAFractionalScaleTheWindowEndsOnTheScreen) {
  open_window();
  show_window();
  place_window(*window, WANTED, window->content_minimum_size(), whole_pixel_area(QRect(0, 0, 853, 683), 1.5));
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(600, 682));
  EXPECT_EQ(window->geometry().x(), 126);
  EXPECT_LE(std::lround(window->height() * 1.5), 1024);
}

// Qt's own folder picker (where the platform has none) asks for more than a small screen has;
// it is cut to the work area and centred on it.
TEST_F(SmallScreenTest, QtsOwnFolderPickerFitsTheScreen) {
  open_window();
  show_window();
  QFileDialog picker(window.get(), QStringLiteral("Add Folder"));
  picker.setOption(QFileDialog::DontUseNativeDialog);
  picker.resize(1260, 840);
  fit_dialog_to_screen(picker, window.get());
  const QRect area = usable_area(*window->screen());
  EXPECT_TRUE(area.contains(picker.geometry())) << picker.geometry().width() << "x" << picker.geometry().height();
  picker.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.contains(picker.geometry()));
}

}  // namespace
}  // namespace installer::test
