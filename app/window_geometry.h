#pragma once
// Where the main window and Qt's own dialogs open: the size asked for where the screen has
// room, else what the screen's work area offers, centred in it. Every size is whole logical
// pixels that the screen's device pixels certainly hold (rounded down), so a window at a
// scaling such as 150 % never ends a device pixel below the screen.

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace installer {

// The window's rectangle (without its frame) in `available`, the work area less the frame:
// `wanted` cut to fit, not below `minimum`, centred; a window larger than the area keeps
// its top left corner in it, so the title bar and the left edge stay reachable.
QRect initial_window_geometry(QSize wanted, QRect available, QSize minimum);

// `available` (logical pixels as Qt gives them: each device length divided by `ratio` and
// rounded to the nearest whole number) cut to the whole logical pixels that the device
// pixels surely hold: at 150 % a height of 1024 device pixels is given as 683 logical
// pixels, which would take 1024.5 of them; 682 fit.
QRect whole_pixel_area(QRect available, qreal ratio);

// The work area of `screen` in whole logical pixels, less `frame`.
QRect usable_area(const QScreen& screen, QMargins frame = {});

// Sizes and places a top-level window in `available` (a work area less the frame) by
// initial_window_geometry, its minimum size `minimum` where the area holds it, else the
// area's size: the content then scrolls.
void place_window(QWidget& window, QSize wanted, QSize minimum, QRect available);

// The window's rectangle `client` moved and cut (never grown) so that its frame, `frame`
// now, lies wholly in `available`, the frame's margins kept; `client` itself when it does.
QRect client_fitting_frame(QRect client, QRect frame, QRect available);

// Sizes and places a top-level window on its screen by place_window, with the
// frame the platform reports for it (none where it is known only once shown). `minimum` is
// what its content needs; on a screen smaller than that the window takes the screen and its
// content scrolls (the window's minimum size becomes the screen's). Once shown, for as long
// as the window manager may still be adding its frame (about two seconds), the whole frame
// is kept in the work area (client_fitting_frame): a title bar known only then never
// pushes the window's bottom under the taskbar.
void fit_to_screen(QWidget& window, QSize wanted, QSize minimum);

// Makes a dialog no larger than the work area of its parent's screen, centred on it. For
// Qt's own dialogs; a native one (Windows' folder picker) is the system's and keeps its size.
void fit_dialog_to_screen(QWidget& dialog, const QWidget* parent);

}  // namespace installer
