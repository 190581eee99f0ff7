#include "app/text_box_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/application_selection.h"
#include "app/translation.h"

namespace installer {

TextBoxMenu::TextBoxMenu(QPlainTextEdit* box, ApplicationSelection& selection, QWidget* window)
    : QObject(box), box_(box), selection_(selection), window_(window) {
  // Qt's own menu never shows; this one opens on the right button's press (which is taken,
  // so neither cursor nor selection moves) and on the keyboard's menu key.
  box->setContextMenuPolicy(Qt::PreventContextMenu);
  box->installEventFilter(this);
  box->viewport()->installEventFilter(this);
  selection_.track(box);
}

QMenu* TextBoxMenu::menu() {
  if (menu_ != nullptr) return menu_;
  menu_ = new QMenu(window_);
  menu_->setTearOffEnabled(false);
  //: The name screen readers give the menu of a list box; %1 is the box's label.
  menu_->setAccessibleName(fill_placeholders(tr("%1 menu"), {box_->accessibleName()}));
  connect(menu_->addAction(tr("Cut")), &QAction::triggered, this, &TextBoxMenu::force_cut);
  connect(menu_->addAction(tr("Copy")), &QAction::triggered, this, &TextBoxMenu::force_copy);
  connect(menu_->addAction(tr("Paste")), &QAction::triggered, this, &TextBoxMenu::force_paste);
  menu_->addSeparator();
  connect(menu_->addAction(tr("Select All")), &QAction::triggered, box_, &QPlainTextEdit::selectAll);
  return menu_;
}

bool TextBoxMenu::over_box(const QObject* watched) const { return watched == box_->viewport() || watched == box_; }

bool TextBoxMenu::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!over_box(watched) || mouse->button() != Qt::RightButton) return false;
      show_menu(mouse->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease:
      return over_box(watched) && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::ContextMenu: {
      const auto* request = static_cast<QContextMenuEvent*>(event);
      // A request from the mouse follows the press, which has opened the menu already.
      if (request->reason() == QContextMenuEvent::Keyboard)
        show_menu(box_->viewport()->mapToGlobal(box_->cursorRect().bottomLeft()));
      return true;
    }
    default: return false;
  }
}

void TextBoxMenu::show_menu(const QPoint& global_position) {
  box_->setFocus(Qt::MouseFocusReason);
  menu()->popup(global_position);
}

void TextBoxMenu::force_copy() {
  const QString text = selection_.text();
  if (text.isEmpty()) return;  // the clipboard keeps what it holds
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  clipboard->clear();
  clipboard->setText(text);
  QCoreApplication::processEvents();
}

void TextBoxMenu::force_paste() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  const QMimeData* content = clipboard->mimeData();
  if (content == nullptr || !content->hasText()) return;
  const QString text = content->text();
  if (text.isEmpty()) return;

  // Inserted at the cursor beside the selection, which stays as it is.
  const QTextCursor current = box_->textCursor();
  const int anchor = current.anchor();
  const int position = current.position();
  QTextCursor insertion(box_->document());
  insertion.setPosition(position);
  insertion.insertText(text);
  const int added = insertion.position() - position;  // line ends may shrink on the way in

  QTextCursor restored(box_->document());
  if (!current.hasSelection()) {
    restored.setPosition(position + added);  // after the pasted text, as typing would leave it
  } else if (anchor < position) {
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
  } else {
    restored.setPosition(anchor + added);
    restored.setPosition(position + added, QTextCursor::KeepAnchor);
  }
  box_->setTextCursor(restored);
  box_->ensureCursorVisible();
}

void TextBoxMenu::force_cut() {
  force_copy();
  // The box's own selection goes, whatever the copy did.
  QTextCursor cursor = box_->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.removeSelectedText();
  box_->setTextCursor(cursor);
}

}  // namespace installer
