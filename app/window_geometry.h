#pragma once
// Where the main window opens: the size it asks for where the screen has room, else what the
// screen's work area offers, centred in it, never below the window's minimum.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace installer {

// The window's rectangle (without its frame) in `available`, the work area less the frame:
// `wanted` cut to fit, not below `minimum`, centred; a window larger than the area keeps
// its top left corner in it, so the title bar and the left edge stay reachable.
QRect initial_window_geometry(QSize wanted, QRect available, QSize minimum);

// Sizes and places a top-level window on its screen by initial_window_geometry, with the
// frame the platform reports for it (none where it is known only once shown).
void fit_to_screen(QWidget& window, QSize wanted);

}  // namespace installer
