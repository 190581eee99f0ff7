#include "app/list_editor.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace installer {

ListEditor::ListEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);  // names hold no tabs; Tab moves on, as keyboard users expect
}

void ListEditor::keyPressEvent(QKeyEvent* event) {
  const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (line_break && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
    QTextCursor cursor = textCursor();
    cursor.insertBlock();  // the same break Enter makes
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace installer
