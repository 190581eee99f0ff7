// The right-button menu of the list boxes: its items, where it opens, and Cut, Copy, Paste
// and Select All against the real clipboard and the one selection of the application.

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTimer>
#include <array>
#include <set>

#include "window/box_input.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

// The order matters: boxes() and texts() return their results in it, so index 0 means txt_experts
// in the tests, and the box after i is found as (i + 1) % 4.
constexpr std::array<const char*, 4> BOX_NAMES{"txt_experts", "txt_indicators", "txt_scripts", "txt_templates"};

// A window shown on the File Settings tab, holding the default lists, with an empty clipboard.
class ContextMenuTest : public WindowTest {
 protected:
  void SetUp() override { open_settings(); }

  // Kept apart from SetUp so that a test can start again with a fresh window. The clipboard
  // belongs to the whole application and outlasts a window, so it is emptied here too, and text
  // left by an earlier test cannot leak in.
  void open_settings() {
    open_window();
    show_window();
    show_page("tab_settings");
    clipboard().clear();
  }

  QPlainTextEdit& box(const char* name) const { return widget<QPlainTextEdit>(name); }

  // The boxes are looked up again on each call. After open_settings() has run once more, call this
  // again rather than keep the earlier pointers.
  std::array<QPlainTextEdit*, 4> boxes() const {
    std::array<QPlainTextEdit*, 4> result{};
    for (std::size_t i = 0; i < 4; ++i) result[i] = &box(BOX_NAMES[i]);
    return result;
  }

  // A snapshot of all four texts, so that one comparison also catches a change in a box the test
  // did not mean to touch.
  std::array<QString, 4> texts() const {
    std::array<QString, 4> result;
    for (std::size_t i = 0; i < 4; ++i) result[i] = boxes()[i]->toPlainText();
    return result;
  }
};

TEST_F(ContextMenuTest, EachBoxHasItsOwnMenuOfFiveItemsAlwaysOffered) {
  std::set<QMenu*> menus;
  for (QPlainTextEdit* shown : boxes()) {
    SCOPED_TRACE(shown->objectName().toStdString());
    QMenu* menu = right_click(*shown);  // nothing selected, nothing on the clipboard
    ASSERT_NE(menu, nullptr);
    // The set keeps distinct pointers only: a single menu shared by the boxes would leave one
    // entry, not the four expected after the loop.
    menus.insert(menu);
    EXPECT_EQ(menu->parent(), window.get());
    EXPECT_FALSE(menu->isTearOffEnabled());

    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[3]->isSeparator());
    // The separator takes part in the loop with an empty label, which keeps the indices of labels
    // and actions in step.
    const std::array<const char*, 5> labels{"Cut", "Copy", "Paste", "", "Select All"};
    for (qsizetype i = 0; i < 5; ++i) {
      const QAction* action = actions[i];
      const char* label = labels[static_cast<std::size_t>(i)];
      EXPECT_EQ(action->text(), label);
      EXPECT_TRUE(action->isEnabled()) << label;
      EXPECT_TRUE(action->shortcut().isEmpty()) << label;
      EXPECT_TRUE(action->icon().isNull()) << label;
    }
    // right_click() returns whichever popup is active, so this menu has to be gone before the next
    // box is tried.
    menu->close();
  }
  EXPECT_EQ(menus.size(), 4u);
}

TEST_F(ContextMenuTest, RightClickFocusesTheBoxAndOpensAtThePointerKeepingTheSelection) {
  const std::array<QPoint, 4> points{QPoint(3, 3), QPoint(40, 25), QPoint(200, 50), QPoint(120, 5)};
  for (std::size_t i = 0; i < 4; ++i) {
    QPlainTextEdit& shown = *boxes()[i];
    SCOPED_TRACE(shown.objectName().toStdString());
    QPlainTextEdit& other = *boxes()[(i + 1) % 4];
    // Focus starts in a neighbouring box; otherwise the later focus check could pass without the
    // right click having moved it.
    QTest::mouseClick(other.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(other.hasFocus());
    // Selected backwards: four steps right, then three left with Shift, giving anchor 4 and
    // position 1. A menu that rebuilt the selection the other way round would fail the checks
    // below. The keys go straight to the box and do not move the focus.
    select(shown, 4, 1);

    QMenu* menu = right_click(shown, points[i]);

    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // A menu's position is in screen coordinates while the press was given in the viewport's,
    // hence the mapping.
    EXPECT_EQ(menu->pos(), shown.viewport()->mapToGlobal(points[i]));
    EXPECT_TRUE(shown.hasFocus());
    menu->close();  // closed without a choice
    EXPECT_TRUE(shown.hasFocus());
    EXPECT_EQ(shown.textCursor().anchor(), 4);
    EXPECT_EQ(shown.textCursor().position(), 1);
  }
}

TEST_F(ContextMenuTest, MenuKeyOpensTheSameMenuAtTheCursorAndQtsOwnMenuNeverShows) {
  QPlainTextEdit& shown = box("txt_indicators");
  // Opened once by mouse just to learn which menu belongs to this box; the keyboard request must
  // bring up the same object.
  QMenu* own_menu = right_click(shown);
  ASSERT_NE(own_menu, nullptr);
  own_menu->close();
  QTest::mouseClick(shown.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // With both ends equal nothing is selected: the cursor just moves 30 steps from the start, or to
  // the end of a shorter text.
  select(shown, 30, 30);

  // Should a blocking menu of Qt's own open, this closes it again and tells.
  bool stray_menu = false;
  QTimer guard;
  // A blocking menu runs its own event loop inside sendEvent(), which would not return until the
  // menu closed. The timer still fires in that loop and so frees the test.
  QObject::connect(&guard, &QTimer::timeout, [&stray_menu] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      stray_menu = true;
      popup->close();
    }
  });
  guard.start(50);

  // The menu key: the platform turns it into a keyboard request for the focused box.
  ASSERT_TRUE(shown.hasFocus());
  const QPoint cursor_point = shown.cursorRect().center();
  QContextMenuEvent key_request(QContextMenuEvent::Keyboard, cursor_point, shown.viewport()->mapToGlobal(cursor_point));
  QCoreApplication::sendEvent(&shown, &key_request);
  EXPECT_EQ(QApplication::activePopupWidget(), own_menu);
  // The menu hangs from the bottom left of the cursor, not from the point carried by the request,
  // which is the cursor's centre.
  EXPECT_EQ(own_menu->pos(), shown.viewport()->mapToGlobal(shown.cursorRect().bottomLeft()));
  own_menu->close();

  // The mouse's own request follows the press, which has served it already.
  const QPoint point(20, 10);
  QContextMenuEvent mouse_request(QContextMenuEvent::Mouse, point, shown.viewport()->mapToGlobal(point));
  QCoreApplication::sendEvent(shown.viewport(), &mouse_request);
  // No press was sent this time, so the request alone must open nothing; a box that answered both
  // would show its menu twice for one real click.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(stray_menu);
}

TEST_F(ContextMenuTest, CopyTakesTheSelectionOfAnyBoxAndPasteInsertsItInAnother) {
  // "Vormalin_Core.ex5" then "Vormalin_Lite_Edge.ex5": from "Core" to the second "Vormalin".
  select(box("txt_experts"), 9, 26);
  const QString experts = box("txt_experts").toPlainText();

  choose(box("txt_scripts"), "Copy");  // another box's menu copies the same selection
  // The break must reach the clipboard as a plain newline, not as the paragraph separator that
  // QTextCursor::selectedText() gives.
  EXPECT_EQ(clipboard().text(), "Core.ex5\nVormalin");

  select(box("txt_scripts"), 0, 0);
  choose(box("txt_scripts"), "Paste");
  // The pasted text goes in as it is, with no break added, so its last line runs into the old
  // first line.
  EXPECT_EQ(box("txt_scripts").toPlainText(), "Core.ex5\nVormalinChart_Sweep.ex5");
  EXPECT_EQ(box("txt_experts").toPlainText(), experts);
}

TEST_F(ContextMenuTest, PasteInsertsAtTheCursorAndKeepsTheSelectedText) {
  // anchor and position are set before the paste; text, selected and cursor are what must hold
  // after it.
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
  QPlainTextEdit& shown = box("txt_templates");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type_lines(shown, {"Alpha Beta"});
    select(shown, c.anchor, c.position);
    // The Windows line break counts as one step once pasted, so the text adds 3: the cursor goes
    // from 5 to 8 in the first case and from 6 to 9 in the last. Selected forwards, it stays at
    // 10, ahead of the pasted text, so the selection does not grow.
    clipboard().setText("X\r\nY");

    choose(shown, "Paste");

    EXPECT_EQ(shown.toPlainText(), c.text);
    EXPECT_EQ(shown.textCursor().selectedText(), c.selected);
    EXPECT_EQ(shown.textCursor().position(), c.cursor);
  }
}

TEST_F(ContextMenuTest, PasteWithoutTextOnTheClipboardChangesNothing) {
  QPlainTextEdit& shown = box("txt_scripts");
  // Selected once for both rounds: the second relies on the first having left the selection as it
  // was.
  select(shown, 2, 6);
  for (const bool image : {false, true}) {
    SCOPED_TRACE(image ? "image only" : "empty clipboard");
    clipboard().clear();
    if (image) {
      auto* data = new QMimeData;
      data->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
      // The clipboard takes ownership of the data, so the test must not delete it.
      clipboard().setMimeData(data);
    }

    choose(shown, "Paste");

    EXPECT_EQ(shown.toPlainText(), "Chart_Sweep.ex5");
    EXPECT_EQ(shown.textCursor().anchor(), 2);
    EXPECT_EQ(shown.textCursor().position(), 6);
  }
}

TEST_F(ContextMenuTest, CopyAndCutWithoutASelectionLeaveClipboardAndBoxesAlone) {
  struct Case {
    const char* what;
    void (*prepare)(const std::array<QPlainTextEdit*, 4>& boxes);
  };
  const std::vector<Case> cases{
      {"nothing ever selected", [](const std::array<QPlainTextEdit*, 4>&) {}},
      {"the last selection cleared",
       [](const std::array<QPlainTextEdit*, 4>& b) {
         // Two boxes are selected in turn before the last is cleared, so Copy and Cut must not
         // fall back on the older selection in b[1].
         select(*b[1], 0, 6);
         select(*b[0], 0, 8);
         select(*b[0], 3, 3);
       }},
  };
  for (const Case& c : cases) {
    for (const char* item : {"Copy", "Cut"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + item);
      // A new window for each case and item, since "nothing ever selected" would not hold in a
      // used one. It comes before the clipboard text is set because it empties the clipboard.
      open_settings();
      c.prepare(boxes());
      clipboard().setText("before");
      const auto before = texts();

      choose(box("txt_experts"), item);

      EXPECT_EQ(clipboard().text(), "before");
      EXPECT_EQ(texts(), before);
    }
  }
}

TEST_F(ContextMenuTest, CutCopiesTheSelectionThenDeletesIt) {
  select(box("txt_experts"), 9, 13);

  choose(box("txt_experts"), "Cut");

  EXPECT_EQ(clipboard().text(), "Core");
  EXPECT_EQ(box("txt_experts").toPlainText(), "Vormalin_.ex5\nVormalin_Lite_Edge.ex5");
  EXPECT_FALSE(box("txt_experts").textCursor().hasSelection());
}

TEST_F(ContextMenuTest, OneSelectionForTheWholeApplicationAndCutDeletesOnlyWhatItCopied) {
  const auto before = texts();
  select(box("txt_experts"), 0, 8);   // "Vormalin"
  select(box("txt_scripts"), 0, 5);   // "Chart"

  EXPECT_FALSE(box("txt_experts").textCursor().hasSelection());
  EXPECT_EQ(box("txt_scripts").textCursor().selectedText(), "Chart");

  // Cut from the box whose selection went: the clipboard gets the one selection there is,
  // and nothing is deleted that did not go to the clipboard.
  choose(box("txt_experts"), "Cut");
  EXPECT_EQ(clipboard().text(), "Chart");
  EXPECT_EQ(box("txt_experts").toPlainText(), before[0]);

  // With the last selection cleared the clipboard keeps its text, and Cut deletes nothing.
  select(box("txt_templates"), 0, 8);
  select(box("txt_templates"), 0, 0);
  choose(box("txt_scripts"), "Cut");
  EXPECT_EQ(clipboard().text(), "Chart");
  EXPECT_EQ(texts(), before);
}

TEST_F(ContextMenuTest, SelectAllSelectsOnlyItsBoxAndPasteChangesOnlyItsBox) {
  for (std::size_t i = 0; i < 4; ++i) {
    QPlainTextEdit& shown = *boxes()[i];
    SCOPED_TRACE(shown.objectName().toStdString());
    // Clears what the previous round left selected, so that only Select All can account for the
    // selection checked next.
    for (QPlainTextEdit* any : boxes()) select(*any, 0, 0);

    choose(shown, "Select All");
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(boxes()[j]->textCursor().hasSelection(), i == j) << j;
    choose(*boxes()[(i + 1) % 4], "Copy");  // the selection is the application's, any menu copies it
    EXPECT_EQ(clipboard().text(), shown.toPlainText());

    // Paste inserts at the cursor, so moving it to the start is what puts the "Z" in front.
    select(shown, 0, 0);
    clipboard().setText("Z");
    // Taken afresh in each round, because the "Z" pasted into earlier boxes stays there.
    auto expected = texts();
    expected[i] = "Z" + expected[i];
    choose(shown, "Paste");
    EXPECT_EQ(texts(), expected);
  }
}

}  // namespace
}  // namespace installer::test
