#include "app/terminal_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "app/terminal_list_model.h"
#include "app/theme.h"

namespace installer {

namespace {

QFont status_font(const QFont& base) {
  QFont font = base;
  font.setPixelSize(12);
  return font;
}

}  // namespace

QString TerminalRowDelegate::shown_name(const QString& name, const QFontMetrics& metrics, int width) {
  // Cut in the middle: names of one broker's terminals often differ only at their ends.
  return metrics.elidedText(name, Qt::ElideMiddle, std::max(width, 0));
}

void TerminalRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const ThemeColours& colours = theme_colours();
  const QWidget* view = option.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  const QRect row = option.rect;

  QStyleOptionButton box;
  box.rect = QRect(row.left() + SIDE_MARGIN, row.top() + (row.height() - BOX_SIDE) / 2, BOX_SIDE, BOX_SIDE);
  box.state = QStyle::State_Enabled;
  box.state |= index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On
                                                                                      : QStyle::State_Off;
  if (option.state & QStyle::State_MouseOver) box.state |= QStyle::State_MouseOver;
  if ((option.state & QStyle::State_HasFocus) && view != nullptr && view->hasFocus()) box.state |= QStyle::State_HasFocus;
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);

  const int text_left = box.rect.right() + 1 + BOX_TO_TEXT;
  int text_right = row.right() - SIDE_MARGIN;

  const QString status = index.data(TerminalListModel::StatusRole).toString();
  painter->save();
  if (!status.isEmpty()) {
    const QFont font = status_font(option.font);
    const QFontMetrics metrics(font);
    const int status_width = metrics.horizontalAdvance(status);
    const QRect status_rect(text_right - status_width + 1, row.top(), status_width, row.height());
    painter->setFont(font);
    painter->setPen(colours.muted_text);
    painter->drawText(status_rect, Qt::AlignRight | Qt::AlignVCenter, status);
    text_right = status_rect.left() - NAME_TO_STATUS;
  }
  const QRect name_rect(text_left, row.top(), text_right - text_left + 1, row.height());
  painter->setFont(option.font);
  painter->setPen(colours.text);
  const QString name = shown_name(index.data(Qt::DisplayRole).toString(), option.fontMetrics, name_rect.width());
  painter->drawText(name_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
  painter->restore();
}

QSize TerminalRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), std::max(ROW_HEIGHT, option.fontMetrics.height() + 10)};
}

}  // namespace installer
