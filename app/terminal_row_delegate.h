#pragma once
// Paints one terminal row: tick box, name cut in the middle when it does not fit, status at
// the right edge with its mark and colour (app/status_look.h).

#include <QFont>
#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <optional>

namespace installer {

class TerminalRowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int ROW_HEIGHT = 30;     // a 20 px tick box with 5 px above and below
  static constexpr int SIDE_MARGIN = 10;
  static constexpr int BOX_SIDE = 20;
  static constexpr int BOX_TO_TEXT = 8;
  static constexpr int NAME_TO_STATUS = 12;
  static constexpr int MARK_SIDE = 10;       // the status's mark, before its text
  static constexpr int MARK_TO_STATUS = 5;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The name as the row shows it in `width` pixels.
  static QString shown_name(const QString& name, const QFontMetrics& metrics, int width);

 private:
  // The status's smaller font and its metrics, made once for the rows' font, not per row.
  struct StatusFont {
    QFont base;
    QFont font;
    QFontMetrics metrics;
  };
  const StatusFont& status_font(const QFont& base) const;

  mutable std::optional<StatusFont> status_font_;
};

}  // namespace installer
