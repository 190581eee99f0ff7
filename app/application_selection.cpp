/*
 * Keeps the selection in one tracked box at a time: a box's selectionChanged signal makes it the
 * owner or gives up its ownership, and text() reads from the owner.
 */
#include "app/application_selection.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace installer {

void ApplicationSelection::track(QPlainTextEdit* box) {
  boxes_.emplace_back(box);
  connect(box, &QPlainTextEdit::selectionChanged, this, [this, box] { selection_changed(box); });
}

QString ApplicationSelection::text() const {
  if (owner_.isNull()) return {};
  QString selected = owner_->textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return selected;
}

void ApplicationSelection::selection_changed(QPlainTextEdit* box) {
  if (!box->textCursor().hasSelection()) {
    if (owner_ == box) owner_.clear();
    return;
  }
  // Set before the loop: clearing another box re-enters this method for that box, which must no
  // longer be the owner.
  owner_ = box;
  for (const QPointer<QPlainTextEdit>& other : boxes_) {
    if (other.isNull() || other == box || !other->textCursor().hasSelection()) continue;
    QTextCursor cursor = other->textCursor();
    cursor.clearSelection();  // the cursor stays where it was
    other->setTextCursor(cursor);
  }
}

}  // namespace installer
