#pragma once
// Working a list box as a user does: keys to move, select and type, the right-button menu
// for Cut, Copy, Paste and Select All.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace installer::test {

inline QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

// Moves the cursor to `anchor` with the arrow keys, then selects to `position` with Shift
// held (a line break counts as one step, as in the document).
inline void select(QPlainTextEdit& box, int anchor, int position) {
  QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
  for (int i = 0; i < anchor; ++i) QTest::keyClick(&box, Qt::Key_Right);
  for (int i = anchor; i < position; ++i) QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
  for (int i = position; i < anchor; ++i) QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
}

// Ctrl+A and Delete.
inline void clear(QPlainTextEdit& box) {
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Delete);
}

// Replaces the text with these lines, typed with Enter between them.
inline void type_lines(QPlainTextEdit& box, const QStringList& lines) {
  clear(box);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, lines[i]);
  }
}

// Presses the right button over the box's text; the menu that opened, if any.
inline QMenu* right_click(QPlainTextEdit& box, QPoint at = {20, 10}) {
  QTest::mousePress(box.viewport(), Qt::RightButton, Qt::NoModifier, at);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the box's menu with the right button and clicks the item.
inline void choose(QPlainTextEdit& box, const QString& item) {
  QMenu* menu = right_click(box);
  if (menu == nullptr) {
    ADD_FAILURE() << "no menu opened";
    return;
  }
  for (QAction* action : menu->actions()) {
    if (action->text() != item) continue;
    const QPoint centre = menu->actionGeometry(action).center();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, centre);
    if (menu->isVisible()) {
      ADD_FAILURE() << "the click on " << item.toStdString() << " left the menu open";
      menu->close();
    }
    return;
  }
  menu->close();
  ADD_FAILURE() << "no item " << item.toStdString();
}

// Replaces the text with `text` through the clipboard and the box's Paste.
inline void paste_text(QPlainTextEdit& box, const QString& text) {
  clear(box);
  clipboard().setText(text);
  choose(box, "Paste");
}

// The lines of a box exactly as the document holds them (toPlainText would turn no-break
// spaces into spaces).
inline QStringList lines_of(const QPlainTextEdit& box) {
  QStringList result;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
    result.push_back(block.text());
  return result;
}

}  // namespace installer::test
