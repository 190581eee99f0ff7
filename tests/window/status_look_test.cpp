// Each status has its own look: a colour that keeps WCAG 2's 4.5:1 against the list in light
// and dark, and a mark of its own shape, so no problem looks like "Installed" and colour is
// never the only difference.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <algorithm>

#include "app/status_look.h"
#include "app/theme.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double first = luminance(a);
  const double second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

const char* name_of(InstallState state) { return state_word(state).data(); }

TEST(StatusLook, EveryColourKeepsFourAndAHalfToOneAgainstTheListInLightAndDark) {
  for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
    SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
    const QColor background = theme_colours_of(appearance).caption;
    for (const InstallState state : ALL_STATES) {
      SCOPED_TRACE(name_of(state));
      EXPECT_GE(contrast(status_colour(state, appearance), background), 4.5);
      // Never Installed's colour for anything else.
      if (state != InstallState::Installed) {
        EXPECT_NE(status_colour(state, appearance), status_colour(InstallState::Installed, appearance));
      }
    }
  }
}

// The mark of `state`, drawn in black on white.
QImage mark_of(InstallState state) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint_status_mark(painter, QRectF(2, 2, 16, 16), state, Qt::black);
  return image;
}

// How many pixels of two same-sized images differ clearly.
int differing_pixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
  }
  return differing;
}

TEST(StatusLook, EveryMarkHasAShapeOfItsOwn) {
  for (const InstallState first : ALL_STATES) {
    const QImage mine = mark_of(first);
    for (const InstallState second : ALL_STATES) {
      if (first == second) continue;
      SCOPED_TRACE(std::string(name_of(first)) + " against " + name_of(second));
      // Told apart in black and white: at least a few pixels' worth of shape.
      EXPECT_GE(differing_pixels(mine, mark_of(second)), 12);
    }
  }
}

class StatusRowTest : public WindowTest {};

// The row paints its status in the status's colour, with the mark beside it.
TEST_F(StatusRowTest, ARowIsPaintedInItsStatussColour) {
  for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
    SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
    apply_blue_theme(*qobject_cast<QApplication*>(QCoreApplication::instance()), appearance);
    write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
    add_kit_files({"EA.ex5"});
    add_terminal("T1", "C:\\Brokers\\One");
    open_window();
    show_window();
    ASSERT_EQ(row_status(0), "Not installed");
    const QImage shown = terminal_list().viewport()->grab().toImage();
    const QRgb wanted = status_colour(InstallState::NotInstalled, appearance).rgb();
    int painted = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) painted += (shown.pixel(x, y) & 0xffffff) == (wanted & 0xffffff);
    }
    EXPECT_GT(painted, 8);  // antialiased text: its cores
  }
  apply_blue_theme(*qobject_cast<QApplication*>(QCoreApplication::instance()), Appearance::Light);
}

}  // namespace
}  // namespace installer::test
