/*
 * Paints the fill colour over the whole widget without an outline, leaving the corners outside the
 * 6-pixel curve unpainted.
 */
#include "app/rounded_panel.h"

#include <QPainter>

namespace installer {

RoundedPanel::RoundedPanel(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void RoundedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill_);
  painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

}  // namespace installer
