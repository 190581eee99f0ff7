#pragma once
// The list of terminals: one row per terminal with its tick box, its name (cut in the middle
// when too long, whole in the tooltip and for screen readers) and the kit's status. A click
// anywhere on a row or Space on the current row ticks it; screen readers meet each row as a
// check box. Every row's menu offers "Refresh Statuses" (F5 in the window); a row the user
// added also "Remove from List" (and the Delete key).

#include <QListView>

class QMenu;

namespace installer {

class TerminalListModel;

class TerminalListView final : public QListView {
  Q_OBJECT

 public:
  explicit TerminalListView(TerminalListModel* model, QWidget* parent = nullptr);

  TerminalListModel* terminal_model() const { return model_; }

  // The row's rectangle on the screen, for screen readers.
  QRect row_rect_on_screen(int row) const;

  // The row's tooltip as it is shown: no line wider than the work area of the list's screen,
  // each line's direction set in a right-to-left language (app/tooltip_text.h).
  QString shown_tooltip(int row) const;

 signals:
  // "Remove from List" was chosen on a row the user added (its menu, or the Delete key).
  void remove_requested(int row);
  // "Refresh Statuses" was chosen in the menu.
  void refresh_requested();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  bool is_removable(int row) const;
  // The menu at `global_position`, for `row` (-1: below the rows, where only refreshing is).
  void show_row_menu(int row, const QPoint& global_position);
  // The rows' menu, made when first shown: a window whose list is never right-clicked makes none.
  QMenu* row_menu();

  TerminalListModel* model_;
  QMenu* row_menu_ = nullptr;  // "Refresh Statuses", and "Remove from List" for an added row
  QAction* remove_action_ = nullptr;
  int menu_row_ = -1;    // the row the open menu is for
  int pressed_row_ = -1;
};

}  // namespace installer
