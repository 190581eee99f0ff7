// The right-button menu of the list boxes: its items, where it opens, and Cut, Copy, Paste
// and Select All against the real clipboard.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <array>
#include <set>

#include "window/window_fixture.h"

namespace installer::test {
namespace {

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

// A window shown on the File Settings tab, holding the default lists, with an empty clipboard.
class ContextMenuTest : public WindowTest {
 protected:
  void SetUp() override {
    open_window();
    window->move(0, 0);
    window->show();
    window->tabview->setCurrentWidget(window->tab_settings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    clipboard().clear();
  }

  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  std::array<QPlainTextEdit*, 4> boxes() const {
    return {window->txt_experts, window->txt_indicators, window->txt_scripts, window->txt_templates};
  }

  // Presses the right button over the box's text; the menu that opened, if any.
  static QMenu* right_click(QPlainTextEdit* box, QPoint at = {20, 10}) {
    QTest::mousePress(box->viewport(), Qt::RightButton, Qt::NoModifier, at);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // Opens the box's menu with the right button and chooses an item, as the user would.
  static void choose(QPlainTextEdit* box, const QString& item) {
    QMenu* menu = right_click(box);
    if (menu == nullptr) {
      ADD_FAILURE() << "no menu opened";
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == item) chosen = action;
    }
    menu->hide();
    if (chosen == nullptr) {
      ADD_FAILURE() << "no item " << item.toStdString();
      return;
    }
    chosen->trigger();
  }

  static void select(QPlainTextEdit* box, int anchor, int position) {
    QTextCursor cursor(box->document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
  }

  std::array<QString, 4> texts() const {
    std::array<QString, 4> result;
    for (std::size_t i = 0; i < 4; ++i) result[i] = boxes()[i]->toPlainText();
    return result;
  }
};

TEST_F(ContextMenuTest, EachBoxHasItsOwnMenuOfFiveItemsAlwaysOffered) {
  std::set<QMenu*> menus;
  for (QPlainTextEdit* box : boxes()) {
    SCOPED_TRACE(box->accessibleName().toStdString());
    QMenu* menu = right_click(box);  // nothing selected, nothing on the clipboard
    ASSERT_NE(menu, nullptr);
    menus.insert(menu);
    EXPECT_EQ(menu->parent(), window.get());
    EXPECT_FALSE(menu->isTearOffEnabled());

    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[3]->isSeparator());
    const std::array<const char*, 5> labels{"Cut", "Copy", "Paste", "", "Select All"};
    for (qsizetype i = 0; i < 5; ++i) {
      const QAction* action = actions[i];
      EXPECT_EQ(action->text(), labels[static_cast<std::size_t>(i)]);
      EXPECT_TRUE(action->isEnabled()) << labels[static_cast<std::size_t>(i)];
      EXPECT_TRUE(action->shortcut().isEmpty()) << labels[static_cast<std::size_t>(i)];
      EXPECT_TRUE(action->icon().isNull()) << labels[static_cast<std::size_t>(i)];
    }
    menu->close();
  }
  EXPECT_EQ(menus.size(), 4u);
}

TEST_F(ContextMenuTest, RightClickFocusesTheBoxAndOpensAtThePointerOnTheScreen) {
  const std::array<QPoint, 4> points{QPoint(3, 3), QPoint(40, 25), QPoint(200, 50), QPoint(120, 5)};
  for (std::size_t i = 0; i < 4; ++i) {
    QPlainTextEdit* box = boxes()[i];
    SCOPED_TRACE(box->accessibleName().toStdString());
    QPlainTextEdit* other = boxes()[(i + 1) % 4];
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    select(box, 4, 1);

    QMenu* menu = right_click(box, points[i]);

    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), box->viewport()->mapToGlobal(points[i]));
    EXPECT_TRUE(box->hasFocus());
    menu->close();  // closed without a choice
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->textCursor().anchor(), 4);
    EXPECT_EQ(box->textCursor().position(), 1);
  }
}

TEST_F(ContextMenuTest, MenuKeyOpensTheSameMenuAtTheCursorAndQtsOwnMenuNeverShows) {
  QPlainTextEdit* box = window->txt_indicators;
  QMenu* own_menu = right_click(box);
  ASSERT_NE(own_menu, nullptr);
  own_menu->close();
  select(box, 30, 30);

  // Should a blocking menu of Qt's own open, this closes it again and tells.
  bool stray_menu = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&stray_menu] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      stray_menu = true;
      popup->close();
    }
  });
  guard.start(50);

  const QPoint cursor_point = box->cursorRect().center();
  QContextMenuEvent key_request(QContextMenuEvent::Keyboard, cursor_point, box->viewport()->mapToGlobal(cursor_point));
  QCoreApplication::sendEvent(box, &key_request);
  EXPECT_EQ(QApplication::activePopupWidget(), own_menu);
  EXPECT_EQ(own_menu->pos(), box->viewport()->mapToGlobal(box->cursorRect().bottomLeft()));
  own_menu->close();

  // The mouse's own request follows the press, which has served it already.
  const QPoint point(20, 10);
  QContextMenuEvent mouse_request(QContextMenuEvent::Mouse, point, box->viewport()->mapToGlobal(point));
  QCoreApplication::sendEvent(box->viewport(), &mouse_request);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(stray_menu);
}

TEST_F(ContextMenuTest, CopyTakesTheLastSelectionOfAnyBoxAndPasteInsertsItInAnother) {
  // "Vormalin_Core.ex5" then "Vormalin_Lite_Edge.ex5": from "Core" to the second "Vormalin".
  select(window->txt_experts, 9, 26);
  const QString experts = window->txt_experts->toPlainText();

  choose(window->txt_scripts, "Copy");  // another box's menu copies the same selection
  EXPECT_EQ(clipboard().text(), "Core.ex5\nVormalin");

  select(window->txt_scripts, 0, 0);
  choose(window->txt_scripts, "Paste");
  EXPECT_EQ(window->txt_scripts->toPlainText(), "Core.ex5\nVormalinChart_Sweep.ex5");
  EXPECT_EQ(window->txt_experts->toPlainText(), experts);
}

TEST_F(ContextMenuTest, PasteInsertsAtTheCursorAndKeepsTheSelectedText) {
  struct Case {
    const char* what;
    int anchor;
    int position;
    QString text;
    QString selected;
    int cursor;
  };
  const std::vector<Case> cases{
      {"nothing selected", 5, 5, "AlphaX\nY Beta", "", 8},
      {"selected forwards", 6, 10, "Alpha BetaX\nY", "Beta", 10},
      {"selected backwards", 10, 6, "Alpha X\nYBeta", "Beta", 9},
  };
  QPlainTextEdit* box = window->txt_templates;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->setPlainText("Alpha Beta");
    select(box, c.anchor, c.position);
    clipboard().setText("X\r\nY");

    choose(box, "Paste");

    EXPECT_EQ(box->toPlainText(), c.text);
    EXPECT_EQ(box->textCursor().selectedText(), c.selected);
    EXPECT_EQ(box->textCursor().position(), c.cursor);
  }
}

TEST_F(ContextMenuTest, PasteWithoutTextOnTheClipboardChangesNothing) {
  QPlainTextEdit* box = window->txt_scripts;
  select(box, 2, 6);
  for (const char* what : {"empty clipboard", "image only"}) {
    SCOPED_TRACE(what);
    clipboard().clear();
    if (std::string(what) == "image only") {
      auto* image = new QMimeData;
      image->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
      clipboard().setMimeData(image);
    }

    choose(box, "Paste");

    EXPECT_EQ(box->toPlainText(), "Chart_Sweep.ex5");
    EXPECT_EQ(box->textCursor().anchor(), 2);
    EXPECT_EQ(box->textCursor().position(), 6);
  }
}

TEST_F(ContextMenuTest, CopyAndCutWithoutASelectionLeaveClipboardAndBoxAlone) {
  // "Nothing selected" also when an older selection survives in another box.
  struct Case {
    const char* what;
    void (*prepare)(const std::array<QPlainTextEdit*, 4>& boxes);
  };
  const std::vector<Case> cases{
      {"nothing ever selected", [](const std::array<QPlainTextEdit*, 4>&) {}},
      {"last selection cleared",
       [](const std::array<QPlainTextEdit*, 4>& b) {
         select(b[1], 0, 6);  // older, still selected
         select(b[0], 0, 8);
         select(b[0], 3, 3);
       }},
  };
  for (const Case& c : cases) {
    for (const char* item : {"Copy", "Cut"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + item);
      open_window();
      window->show();
      window->tabview->setCurrentWidget(window->tab_settings);
      c.prepare(boxes());
      clipboard().setText("before");
      const auto before = texts();

      choose(window->txt_experts, item);

      EXPECT_EQ(clipboard().text(), "before");
      EXPECT_EQ(texts(), before);
    }
  }
}

TEST_F(ContextMenuTest, CutCopiesTheSelectionThenDeletesTheBoxsOwnRange) {
  select(window->txt_experts, 9, 13);
  choose(window->txt_experts, "Cut");
  EXPECT_EQ(clipboard().text(), "Core");
  EXPECT_EQ(window->txt_experts->toPlainText(), "Vormalin_.ex5\nVormalin_Lite_Edge.ex5");
  EXPECT_FALSE(window->txt_experts->textCursor().hasSelection());

  // The deletion does not wait for the copy: with the last selection cleared elsewhere the
  // clipboard stays, and the box's own older selection still goes.
  select(window->txt_scripts, 0, 6);
  select(window->txt_templates, 0, 8);
  select(window->txt_templates, 0, 0);
  choose(window->txt_scripts, "Cut");
  EXPECT_EQ(clipboard().text(), "Core");
  EXPECT_EQ(window->txt_scripts->toPlainText(), "Sweep.ex5");
}

TEST_F(ContextMenuTest, EachMenuChangesOnlyItsOwnBox) {
  for (std::size_t i = 0; i < 4; ++i) {
    QPlainTextEdit* box = boxes()[i];
    SCOPED_TRACE(box->accessibleName().toStdString());
    for (QPlainTextEdit* any : boxes()) select(any, 0, 0);

    choose(box, "Select All");
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(boxes()[j]->textCursor().hasSelection(), i == j) << j;
    EXPECT_EQ(window->application_selection(), box->toPlainText());

    select(box, 0, 0);
    clipboard().setText("Z");
    auto expected = texts();
    expected[i] = "Z" + expected[i];
    choose(box, "Paste");
    EXPECT_EQ(texts(), expected);
  }
}

}  // namespace
}  // namespace installer::test
