#include "app/terminal_list_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>

#include "app/terminal_list_accessibility.h"
#include "app/terminal_list_model.h"
#include "app/terminal_row_delegate.h"
#include "app/tooltip_text.h"

namespace installer {

TerminalListView::TerminalListView(TerminalListModel* model, QWidget* parent)
    : QListView(parent), model_(model) {
  install_terminal_list_accessibility();
  // Set before the model: with one, each of these lays the rows out again at once.
  setUniformItemSizes(true);  // one row height for all: a long list costs nothing to lay out
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setModel(model);
  setItemDelegate(new TerminalRowDelegate(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  viewport()->setAutoFillBackground(false);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("MT5 Terminals"));
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            if (roles.contains(Qt::CheckStateRole)) announce_check_changes(this, first.row(), last.row());
          });
}

QMenu* TerminalListView::row_menu() {
  if (row_menu_ != nullptr) return row_menu_;
  row_menu_ = new QMenu(this);
  row_menu_->setObjectName(QStringLiteral("terminalRowMenu"));
  QAction* refresh = row_menu_->addAction(tr("Refresh Statuses"));
  refresh->setObjectName(QStringLiteral("action_refresh_statuses"));
  // Shown for the user to learn; the window's own F5 does the work.
  refresh->setShortcut(QKeySequence(Qt::Key_F5));
  refresh->setShortcutContext(Qt::WidgetShortcut);
  connect(refresh, &QAction::triggered, this, &TerminalListView::refresh_requested);
  QAction* remove = remove_action_ = row_menu_->addAction(tr("Remove from List"));
  remove->setObjectName(QStringLiteral("action_remove_from_list"));
  connect(remove, &QAction::triggered, this, [this] {
    if (is_removable(menu_row_)) emit remove_requested(menu_row_);
  });
  return row_menu_;
}

// visualRect answers in viewport coordinates, so the viewport does the mapping, not the view.
QRect TerminalListView::row_rect_on_screen(int row) const {
  const QRect rect = visualRect(model_->index(row));
  return {viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

QString TerminalListView::shown_tooltip(int row) const {
  // The tooltip's own frame and margins come off the work area's width.
  constexpr int TOOLTIP_FRAME = 24;
  const QScreen* shown_on = screen();
  const int work_width = shown_on != nullptr ? shown_on->availableGeometry().width() : 800;
  return TooltipText::fitted(model_->index(row).data(Qt::ToolTipRole).toString(), QToolTip::font(),
                             work_width - TOOLTIP_FRAME, layoutDirection());
}

bool TerminalListView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (!index.isValid()) {
    QToolTip::hideText();
    return true;
  }
  QToolTip::showText(help->globalPos(), shown_tooltip(index.row()), viewport(), visualRect(index));
  return true;
}

// The range test comes first, so -1 (no row) and a row past the end give false without asking the
// model.
bool TerminalListView::is_removable(int row) const {
  return row >= 0 && row < model_->rowCount() && model_->index(row).data(TerminalListModel::RemovableRole).toBool();
}

void TerminalListView::contextMenuEvent(QContextMenuEvent* event) {
  // The right button's press has opened the menu already; the menu key means the current row.
  event->accept();
  if (event->reason() == QContextMenuEvent::Mouse) return;
  const QModelIndex index = currentIndex();
  if (index.isValid()) show_row_menu(index.row(), viewport()->mapToGlobal(visualRect(index).center()));
  else show_row_menu(-1, viewport()->mapToGlobal(QPoint(0, 0)));
}

void TerminalListView::show_row_menu(int row, const QPoint& global_position) {
  if (row >= 0) setCurrentIndex(model_->index(row));
  menu_row_ = row;
  QMenu* menu = row_menu();
  remove_action_->setVisible(is_removable(row));
  menu->popup(global_position);
}

void TerminalListView::keyPressEvent(QKeyEvent* event) {
  // Delete on a row that may not be removed falls through to QListView.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && currentIndex().isValid() &&
      is_removable(currentIndex().row())) {
    emit remove_requested(currentIndex().row());
    event->accept();
    return;
  }
  // Returning after the toggle keeps QListView from handling the same key as well.
  if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && event->modifiers() == Qt::NoModifier &&
      currentIndex().isValid()) {
    model_->toggle(currentIndex().row());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void TerminalListView::mousePressEvent(QMouseEvent* event) {
  pressed_row_ = -1;
  if (event->button() == Qt::RightButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    show_row_menu(index.isValid() ? index.row() : -1, event->globalPosition().toPoint());
  }
  if (event->button() == Qt::LeftButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
      pressed_row_ = index.row();
      setCurrentIndex(index);
    }
  }
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

// Pressing and releasing on row 3 toggles it; releasing on row 4 does not, nor does releasing
// below the last row, where indexAt gives row -1.
void TerminalListView::mouseReleaseEvent(QMouseEvent* event) {
  // A click anywhere on a row ticks it, as a click on a check box's text does.
  if (event->button() == Qt::LeftButton && pressed_row_ >= 0 &&
      indexAt(event->position().toPoint()).row() == pressed_row_)
    model_->toggle(pressed_row_);
  pressed_row_ = -1;
  event->accept();
}

// Qt sends press, release, double click, release. Without this the last release would find
// pressed_row_ at -1 and the second click would be lost.
void TerminalListView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);  // the second click of a double click ticks again, as on a check box
}

}  // namespace installer
