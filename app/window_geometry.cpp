#include "app/window_geometry.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace installer {

namespace {

// The start of a span of `length` centred in [start, start + room), or `start` when it
// does not fit.
int centred(int start, int room, int length) { return start + std::max(0, (room - length) / 2); }

}  // namespace

QRect initial_window_geometry(QSize wanted, QRect available, QSize minimum) {
  const int width = std::max(std::min(wanted.width(), available.width()), minimum.width());
  const int height = std::max(std::min(wanted.height(), available.height()), minimum.height());
  return {centred(available.left(), available.width(), width), centred(available.top(), available.height(), height),
          width, height};
}

void fit_to_screen(QWidget& window, QSize wanted) {
  // Windows knows the frame (title bar, borders) once the native window exists, before it
  // is shown; an X11 window manager tells it only later, and places the window itself.
  window.winId();
  QMargins frame;
  if (const QWindow* handle = window.windowHandle()) frame = handle->frameMargins();
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry().marginsRemoved(frame);
  window.setGeometry(initial_window_geometry(wanted, available, window.minimumSizeHint().expandedTo(window.minimumSize())));
}

}  // namespace installer
