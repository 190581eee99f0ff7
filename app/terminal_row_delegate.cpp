#include "app/terminal_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "app/status_look.h"
#include "app/terminal_list_model.h"
#include "app/theme.h"

namespace installer {

const TerminalRowDelegate::StatusFont& TerminalRowDelegate::status_font(const QFont& base) const {
  if (!status_font_ || status_font_->base != base || status_font_->base.resolveMask() != base.resolveMask()) {
    QFont font = base;
    font.setPixelSize(12);
    status_font_.emplace(StatusFont{base, font, QFontMetrics(font)});
  }
  return *status_font_;
}

QString TerminalRowDelegate::shown_name(const QString& name, const QFontMetrics& metrics, int width) {
  // Cut in the middle: names of one broker's terminals often differ only at their ends.
  return metrics.elidedText(name, Qt::ElideMiddle, std::max(width, 0));
}

void TerminalRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const ThemeColours& colours = theme_colours();
  const QWidget* view = option.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  const QRect row = option.rect;
  // Laid out left to right, then mirrored in a right-to-left window: the tick box at the
  // right edge, the name beside it, the status at the left edge.
  const auto visual = [&](const QRect& logical) { return QStyle::visualRect(option.direction, row, logical); };

  QStyleOptionButton box;
  box.direction = option.direction;
  box.rect = visual(QRect(row.left() + SIDE_MARGIN, row.top() + (row.height() - BOX_SIDE) / 2, BOX_SIDE, BOX_SIDE));
  box.state = QStyle::State_Enabled;
  box.state |= index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On
                                                                                      : QStyle::State_Off;
  if (option.state & QStyle::State_MouseOver) box.state |= QStyle::State_MouseOver;
  if ((option.state & QStyle::State_HasFocus) && view != nullptr && view->hasFocus()) box.state |= QStyle::State_HasFocus;
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);

  const int text_left = row.left() + SIDE_MARGIN + BOX_SIDE + BOX_TO_TEXT;
  int text_right = row.right() - SIDE_MARGIN;

  const bool right_to_left = option.direction == Qt::RightToLeft;
  const QString status = index.data(TerminalListModel::StatusRole).toString();
  painter->save();
  painter->setLayoutDirection(option.direction);  // the text's own base direction, as the row's
  if (!status.isEmpty()) {
    // [mark] text at the row's far end, in the status's own colour (mirrored with the row).
    const StatusFont& status_look = status_font(option.font);
    const QFont& font = status_look.font;
    const QFontMetrics& metrics = status_look.metrics;
    const QVariant state = index.data(TerminalListModel::StateRole);
    const bool marked = state.isValid();
    const int text_width = metrics.horizontalAdvance(status);
    const int status_width = text_width + (marked ? MARK_SIDE + MARK_TO_STATUS : 0);
    const QRect status_rect(text_right - status_width + 1, row.top(), status_width, row.height());
    const QRect text_rect(text_right - text_width + 1, row.top(), text_width, row.height());
    const QColor colour =
        marked ? status_colour(static_cast<InstallState>(state.toInt()), theme_appearance()) : colours.muted_text;
    if (marked) {
      const QRect mark(status_rect.left(), row.top() + (row.height() - MARK_SIDE) / 2, MARK_SIDE, MARK_SIDE);
      paint_status_mark(*painter, QRectF(visual(mark)), static_cast<InstallState>(state.toInt()), colour);
    }
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(visual(text_rect), Qt::AlignVCenter | Qt::AlignAbsolute | (right_to_left ? Qt::AlignLeft : Qt::AlignRight),
                      status);
    text_right = status_rect.left() - NAME_TO_STATUS;
  }
  const QRect name_rect(text_left, row.top(), text_right - text_left + 1, row.height());
  painter->setFont(option.font);
  painter->setPen(colours.text);
  QString name = shown_name(index.data(Qt::DisplayRole).toString(), option.fontMetrics, name_rect.width());
  // A name keeps its own direction inside the mirrored row: "Broker (MT5)" stays as written.
  if (right_to_left) name = QChar(0x2068) + name + QChar(0x2069);
  painter->drawText(visual(name_rect),
                    Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignAbsolute | (right_to_left ? Qt::AlignRight : Qt::AlignLeft),
                    name);
  painter->restore();
}

QSize TerminalRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), std::max(ROW_HEIGHT, option.fontMetrics.height() + 10)};
}

}  // namespace installer
