#pragma once
// How each status looks beside a terminal's name: a colour of its own and a mark of its own
// shape (drawn, so no font has to hold a glyph for it), so a problem never looks like
// "Installed" and the difference does not rest on colour alone.

#include <QColor>
#include <QRectF>

#include "app/theme.h"
#include "deploy/install_status.h"

class QPainter;

namespace installer {

// Every state a row can show, in the order of InstallState.
inline constexpr InstallState ALL_STATES[] = {
    InstallState::NotInstalled, InstallState::Installed, InstallState::UpdateAvailable, InstallState::PartlyInstalled,
    InstallState::Unknown,      InstallState::Interrupted, InstallState::Busy,          InstallState::NotFound,
};

// The status text's colour in `appearance`: at least 4.5:1 against the list's background
// (ThemeColours::caption) by WCAG 2's contrast ratio.
QColor status_colour(InstallState state, Appearance appearance);

// Draws the mark of `state` filling `box` (a square): ✓ Installed, ↑ Update available,
// ◐ Partly installed, ○ Not installed, ! in a triangle Interrupted, ? Unknown, an hourglass
// Busy, ✕ Not found.
void paint_status_mark(QPainter& painter, const QRectF& box, InstallState state, const QColor& colour);

}  // namespace installer
