/*
 * Gives Qt's accessibility layer an interface for the list view, and one for a row when it is
 * asked for. The factory hands Qt the list interface, whose child() creates a row's interface on
 * first demand, registers it and remembers its id, so later calls return the same object. A row
 * keeps just the view and a row number, and reads its name, state and place from the model and
 * view at the time of the call. The factory has to be installed before Qt first asks for the
 * view's interface.
 */
#include "app/terminal_list_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "app/terminal_list_model.h"
#include "app/terminal_list_view.h"

namespace installer {

namespace {

class TerminalRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TerminalRowAccessible(TerminalListView* view, int row) : view_(view), row_(row) {}

  // The row number is fixed while the list may change: after one of three rows is removed, the
  // interface for row 2 is invalid and the one for row 1 describes whatever now stands there.
  bool isValid() const override { return !view_.isNull() && row_ < view_->terminal_model()->rowCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    const QModelIndex index = view_->terminal_model()->index(row_);
    switch (kind) {
      case QAccessible::Name: return index.data(Qt::AccessibleTextRole).toString();
      case QAccessible::Description: return index.data(Qt::AccessibleDescriptionRole).toString();
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override { return isValid() ? view_->row_rect_on_screen(row_) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const QModelIndex index = view_->terminal_model()->index(row_);
    state.checkable = true;
    state.checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    state.focusable = true;
    // Keyboard focus stays with the view, so a row counts as focused when it is the view's current
    // one.
    state.focused = view_->hasFocus() && view_->currentIndex() == index;
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(index));
    return state;
  }

  // The cast matters because the result is a void pointer: the action interface is the second
  // base, so a bare `this` could give Qt the wrong address.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (isValid() && (name == toggleAction() || name == pressAction())) view_->terminal_model()->toggle(row_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TerminalListView> view_;
  int row_;
};

class TerminalListAccessible final : public QAccessibleWidget {
 public:
  explicit TerminalListAccessible(TerminalListView* view) : QAccessibleWidget(view, QAccessible::List) {}

  ~TerminalListAccessible() override {
    // Qt's registry owns the registered rows, so they are deleted through their ids; otherwise
    // they would outlive the list.
    for (const QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return view()->terminal_model()->rowCount(); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto found = rows_.constFind(index);
    if (found != rows_.constEnd()) return QAccessible::accessibleInterface(*found);
    auto* row = new TerminalRowAccessible(view(), index);
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
  }

  // Searches the rows handed out so far, and gives -1 for an interface that child() did not
  // create.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The point comes in screen coordinates, while indexAt() expects the viewport's.
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(local);
    return index.isValid() ? child(index.row()) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = view()->currentIndex();
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
  }

 private:
  TerminalListView* view() const { return static_cast<TerminalListView*>(widget()); }

  mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface* terminal_list_factory(const QString&, QObject* object) {
  if (auto* view = qobject_cast<TerminalListView*>(object)) return new TerminalListAccessible(view);
  return nullptr;
}

}  // namespace

void install_terminal_list_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(terminal_list_factory);
    return true;
  }();
  (void)installed;
}

void announce_check_changes(TerminalListView* view, int first, int last) {
  // With no assistive tool listening, this avoids creating an interface for each row in the range.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  if (list == nullptr) return;
  // The event's state names which flags changed, not their new values, so checked is set for an
  // unticked row too; the new value comes from the row's state().
  QAccessible::State changed;
  changed.checked = true;
  for (int row = first; row <= last; ++row) {
    if (QAccessibleInterface* child = list->child(row)) {
      QAccessibleStateChangeEvent event(child, changed);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace installer
