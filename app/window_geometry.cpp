#include "app/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace installer {

namespace {

// The start of a span of `length` centred in [start, start + room), or `start` when it
// does not fit.
int centred(int start, int room, int length) { return start + std::max(0, (room - length) / 2); }

// The most whole logical pixels that the device pixels behind a rounded `logical` length
// surely hold.
int whole_pixels(int logical, qreal ratio) {
  if (ratio <= 0 || std::abs(ratio - std::round(ratio)) < 1e-9) return logical;  // a whole ratio is exact
  // The fewest device pixels that round to `logical`, then the logical pixels they hold.
  const double fewest_device_pixels = std::ceil((logical - 0.5) * ratio - 1e-9);
  return std::max(0, static_cast<int>(std::floor(fewest_device_pixels / ratio + 1e-9)));
}

const QScreen* screen_of(const QWidget* widget) {
  if (widget != nullptr && widget->screen() != nullptr) return widget->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

QRect initial_window_geometry(QSize wanted, QRect available, QSize minimum) {
  const int width = std::max(std::min(wanted.width(), available.width()), minimum.width());
  const int height = std::max(std::min(wanted.height(), available.height()), minimum.height());
  return {centred(available.left(), available.width(), width), centred(available.top(), available.height(), height),
          width, height};
}

QRect whole_pixel_area(QRect available, qreal ratio) {
  return {available.topLeft(), QSize(whole_pixels(available.width(), ratio), whole_pixels(available.height(), ratio))};
}

QRect usable_area(const QScreen& screen, QMargins frame) {
  return whole_pixel_area(screen.availableGeometry(), screen.devicePixelRatio()).marginsRemoved(frame);
}

void fit_to_screen(QWidget& window, QSize wanted, QSize minimum) {
  // Windows knows the frame (title bar, borders) once the native window exists, before it
  // is shown; an X11 window manager tells it only later, and places the window itself.
  window.winId();
  QMargins frame;
  if (const QWindow* handle = window.windowHandle()) frame = handle->frameMargins();
  const QScreen* screen = screen_of(&window);
  if (screen == nullptr) return;
  place_window(window, wanted, minimum, usable_area(*screen, frame));
}

void place_window(QWidget& window, QSize wanted, QSize minimum, QRect available) {
  // Never larger than the screen: below what the content needs it scrolls.
  const QSize least = minimum.boundedTo(available.size()).expandedTo(QSize(1, 1));
  window.setMinimumSize(least);
  window.setGeometry(initial_window_geometry(wanted, available, least));
}

void fit_dialog_to_screen(QWidget& dialog, const QWidget* parent) {
  const QScreen* screen = screen_of(parent);
  if (screen == nullptr) return;
  // Its frame is like its parent's, which the window system has told by now.
  QMargins frame;
  if (parent != nullptr && parent->window()->windowHandle() != nullptr) frame = parent->window()->windowHandle()->frameMargins();
  const QRect available = usable_area(*screen, frame);
  const QSize size = dialog.size().boundedTo(available.size());
  dialog.setMinimumSize(dialog.minimumSize().boundedTo(size));
  dialog.setGeometry(initial_window_geometry(size, available, QSize()));
}

}  // namespace installer
