#include "app/status_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace installer {

namespace {

struct StateColours {
  InstallState state;
  QRgb light;  // against 0xc7c7c7
  QRgb dark;   // against 0x3b3b3b
};
constexpr StateColours STATE_COLOURS[] = {
    {InstallState::NotInstalled, 0x2e2e2e, 0xd0d0d0},    {InstallState::Installed, 0x11521a, 0x7fe08a},
    {InstallState::UpdateAvailable, 0x0a3f8c, 0x8cc4ff}, {InstallState::PartlyInstalled, 0x6a3d00, 0xf2c46d},
    {InstallState::Unknown, 0x4f237a, 0xd7b4ff},         {InstallState::Interrupted, 0x8a0000, 0xff9a8f},
    {InstallState::Busy, 0x004e5c, 0x7fdde8},            {InstallState::NotFound, 0x7a003c, 0xffa3cf},
};

}  // namespace

QColor status_colour(InstallState state, Appearance appearance) {
  for (const StateColours& row : STATE_COLOURS) {
    if (row.state == state) return QColor::fromRgb(appearance == Appearance::Dark ? row.dark : row.light);
  }
  return theme_colours_of(appearance).text;
}

void paint_status_mark(QPainter& painter, const QRectF& box, InstallState state, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = box.width();
  QPen pen(colour, std::max<qreal>(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Points in a 0..1 square over the box.
  const auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * side, box.top() + y * box.height()); };
  const QRectF inner = box.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2);
  switch (state) {
    case InstallState::Installed: {
      const QPointF tick[] = {at(0.1, 0.55), at(0.4, 0.85), at(0.9, 0.15)};
      painter.drawPolyline(tick, 3);
      break;
    }
    case InstallState::UpdateAvailable: {
      painter.drawLine(at(0.5, 0.9), at(0.5, 0.12));
      const QPointF head[] = {at(0.15, 0.45), at(0.5, 0.1), at(0.85, 0.45)};
      painter.drawPolyline(head, 3);
      break;
    }
    case InstallState::PartlyInstalled: {
      painter.drawEllipse(inner);
      QPainterPath half;
      half.moveTo(inner.center());
      half.arcTo(inner, 90, 180);  // the left half, filled
      half.closeSubpath();
      painter.fillPath(half, colour);
      break;
    }
    case InstallState::NotInstalled: painter.drawEllipse(inner); break;
    case InstallState::Interrupted: {
      const QPointF triangle[] = {at(0.5, 0.05), at(0.95, 0.92), at(0.05, 0.92)};
      painter.drawPolygon(triangle, 3);
      painter.drawLine(at(0.5, 0.38), at(0.5, 0.6));
      painter.drawPoint(at(0.5, 0.77));
      break;
    }
    case InstallState::Unknown: {
      QPainterPath hook;  // a question mark: an arc, a stem, a dot
      hook.moveTo(at(0.22, 0.32));
      hook.arcTo(QRectF(at(0.22, 0.05), at(0.78, 0.55)), 180, -250);
      hook.lineTo(at(0.5, 0.68));
      painter.drawPath(hook);
      painter.drawPoint(at(0.5, 0.9));
      break;
    }
    case InstallState::Busy: {
      const QPointF glass[] = {at(0.15, 0.05), at(0.85, 0.05), at(0.15, 0.95), at(0.85, 0.95)};
      painter.drawPolygon(glass, 4);  // two triangles tip to tip
      break;
    }
    case InstallState::NotFound:
      painter.drawLine(at(0.15, 0.15), at(0.85, 0.85));
      painter.drawLine(at(0.85, 0.15), at(0.15, 0.85));
      break;
  }
  painter.restore();
}

}  // namespace installer
