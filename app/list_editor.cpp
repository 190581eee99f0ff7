#include "app/list_editor.h"

#include <QKeyEvent>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace installer {

ListEditor::ListEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);  // names hold no tabs; Tab moves on, as keyboard users expect
  // Mirrored with a right-to-left window: each name from the right edge. A file name ends in
  // its extension, so it reads as written all the same.
  if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document()->setDefaultTextOption(option);
  }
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
