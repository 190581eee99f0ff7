#include "app/window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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

// How often, and how long after the window is first shown, its frame is checked.
constexpr int FRAME_CHECK_EVERY_MS = 50;
constexpr int FRAME_CHECKS = 40;

// Puts the frame of a shown window back into its screen's work area.
void keep_frame_in_work_area(QWidget& window) {
  if (!window.isVisible() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  const QScreen* screen = screen_of(&window);
  if (screen == nullptr) return;
  const QRect client = window.geometry();
  QRect frame = window.frameGeometry();
  // At a fractional scale Qt rounds each frame margin to whole logical pixels, losing up to
  // half of one on each side: counted as a whole one, the frame surely fits.
  const qreal ratio = screen->devicePixelRatio();
  if (std::abs(ratio - std::round(ratio)) > 1e-9 && frame != client) frame.adjust(-1, -1, 1, 1);
  const QRect fitting = client_fitting_frame(client, frame, usable_area(*screen));
  if (fitting == client) return;
  window.setMinimumSize(window.minimumSize().boundedTo(fitting.size()));
  window.setGeometry(fitting);
}

// Lives as a child of its window: from the first show on, checks the frame for a while.
class FrameKeeper final : public QObject {
 public:
  static constexpr const char* NAME = "frameKeeper";

  explicit FrameKeeper(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(NAME));
    window.installEventFilter(this);
    timer_.setInterval(FRAME_CHECK_EVERY_MS);
    connect(&timer_, &QTimer::timeout, this, [this] {
      keep_frame_in_work_area(window_);
      if (++checks_ >= FRAME_CHECKS) timer_.stop();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && checks_ == 0 && !timer_.isActive()) timer_.start();
    return false;
  }

 private:
  QWidget& window_;
  QTimer timer_;
  int checks_ = 0;
};

}  // namespace

QRect client_fitting_frame(QRect client, QRect frame, QRect available) {
  if (available.contains(frame) || available.isEmpty()) return client;
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  const int width =
      std::max(1, std::min(client.width(), available.width() - margins.left() - margins.right()));
  const int height =
      std::max(1, std::min(client.height(), available.height() - margins.top() - margins.bottom()));
  const int frame_width = width + margins.left() + margins.right();
  const int frame_height = height + margins.top() + margins.bottom();
  // The frame's corner moved in just as far as it must.
  const int left = std::clamp(frame.left(), available.left(), std::max(available.left(), available.left() + available.width() - frame_width));
  const int top = std::clamp(frame.top(), available.top(), std::max(available.top(), available.top() + available.height() - frame_height));
  return {left + margins.left(), top + margins.top(), width, height};
}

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
  if (window.findChild<QObject*>(QLatin1String(FrameKeeper::NAME), Qt::FindDirectChildrenOnly) == nullptr)
    new FrameKeeper(window);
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
