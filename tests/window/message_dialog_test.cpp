// The program's own message box: however long its text, it fits on the screen, holds the
// whole text, and lets the user select and copy it; a question has Yes first and as its
// default in every look.

#include <QClipboard>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cctype>

#include "app/message_dialog.h"
#include "app/theme.h"
#include "window/qt_printers.h"

namespace installer::test {
namespace {

// What "Completed with Errors" says after `count` terminals failed, each with a long path.
QString failed_terminals(int count) {
  QString text = QString("Installed successfully to 0 terminals.\nFailed on %1 terminals:").arg(count);
  for (int i = 0; i < count; ++i) {
    // Each terminal adds one line with no break of its own. The folder name is ten hex digits
    // repeated three times, 30 characters without a space, and adding the index makes it differ:
    // index 0 gives "d0e5a1b2c3" three times, index 1 "d0e5a1b2c4".
    text += QString("\nBroker Server %1: Is a directory: '/home/trader/.wine/drive_c/users/trader/AppData/Roaming/"
                    "MetaQuotes/Terminal/%2/MQL5/Experts/Vormalin_Core.ex5'")
                .arg(i)
                .arg(QString::number(0xD0E5A1B2C3ull + static_cast<unsigned>(i), 16).repeated(3));
  }
  return text;
}

QString missing_files(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString("Vormalin_Indicator_%1.ex5").arg(i);
  // All names share one line after the heading, so a long list can only be shown by wrapping;
  // missing_files(2) gives "Vormalin_Indicator_0.ex5, Vormalin_Indicator_1.ex5" there.
  return "Files not found:\n" + names.join(", ");
}

// One text to show: `what` gives the test its name and its printed form, and `scrolls` says
// whether the text is too long to be shown without the vertical scroll bar.
struct Case {
  const char* what;
  MessageKind kind;
  QString title;
  QString text;
  bool scrolls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class MessageDialogTest : public ::testing::TestWithParam<Case> {};

TEST_P(MessageDialogTest, FitsTheScreenHoldsTheWholeTextAndLetsItBeCopied) {
  const Case& c = GetParam();
  MessageDialog dialog(c.kind, c.title, c.text);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

  // The hint is checked besides the real height, because a window system may cut down a window
  // that asks for too much; the dialog itself has to ask for a height that fits.
  EXPECT_LE(dialog.sizeHint().height(), available.height());
  EXPECT_LE(dialog.height(), available.height());
  EXPECT_LE(dialog.width(), available.width());
  EXPECT_EQ(dialog.windowTitle(), c.title);

  auto* view = dialog.findChild<QTextEdit*>("message_text");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->toPlainText(), c.text);
  EXPECT_TRUE(view->isReadOnly());
  EXPECT_TRUE(view->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  EXPECT_TRUE(view->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  // A scroll bar counts as visible only while its window is shown, so this has to come before the
  // dialog is closed.
  EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrolls);
  // Long paths must wrap, even inside a folder name without spaces, instead of running out to the
  // right.
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());

  // Select everything with the keyboard and copy it, as for a support request.
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);

  // A double click selects the word under the pointer.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(view->textCursor().hasSelection());
  // The point (5, 5) lies in the first line, so the word must be the one the text begins with,
  // such as "Installed" or "Files".
  EXPECT_TRUE(c.text.startsWith(view->textCursor().selectedText())) << view->textCursor().selectedText().toStdString();
  dialog.close();
}

TEST(MessageDialogSize, AFewWrappedLinesGetABoxJustTallEnoughForThem) {
  // One failed terminal: five lines on screen once its path wraps.
  MessageDialog dialog(MessageKind::Warning, "Completed with Errors", failed_terminals(1));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* view = dialog.findChild<QTextEdit*>("message_text");
  ASSERT_NE(view, nullptr);
  // The bounds below count in lines of the view's own font, so they hold for any font size: with a
  // spacing of 16 px the view may be 128 px high at most.
  const int line = view->fontMetrics().lineSpacing();

  EXPECT_FALSE(view->verticalScrollBar()->isVisible());
  EXPECT_LE(view->height(), 8 * line);  // not half the screen
  // The text has only three lines of its own, so a document at least four lines high shows that
  // the path did wrap.
  EXPECT_GE(view->document()->size().height(), 4 * line);  // and the whole text in it
  dialog.close();
}

// A look that orders dialog buttons after `layout`, as the platform's look does (GTK's on
// Linux: GnomeLayout).
class ButtonOrderStyle final : public QProxyStyle {
 public:
  // Builds on Fusion so that the look is the same on every platform except for the button order;
  // QProxyStyle takes ownership of the style it is given.
  explicit ButtonOrderStyle(QDialogButtonBox::ButtonLayout layout)
      : QProxyStyle(QStyleFactory::create("Fusion")), layout_(layout) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    // QDialogButtonBox orders its buttons by this hint. Every other hint goes on to Fusion.
    if (hint == SH_DialogButtonLayout) return layout_;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

// By QDialogButtonBox::ButtonLayout.
constexpr const char* LAYOUT_NAMES[] = {"Windows", "Mac", "Kde", "Gnome", "Android"};

// Runs each question test once per button layout. The style belongs to the whole application, so
// it is set before each test and replaced after it.
class QuestionButtons : public ::testing::TestWithParam<QDialogButtonBox::ButtonLayout> {
 protected:
  // QApplication takes ownership of the style, so nothing here deletes it.
  void SetUp() override { QApplication::setStyle(new ButtonOrderStyle(GetParam())); }
  // The program's own look again for the tests that follow.
  void TearDown() override {
    installer::apply_blue_theme(*qobject_cast<QApplication*>(QCoreApplication::instance()), Appearance::Light);
  }

  // A "Confirm" question, shown and active, so keys reach it.
  static void show_active(MessageDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Qt gives keyboard focus only within the active window, so the focus check and the key
    // presses of the tests rely on this wait. ASSERT needs a function returning void, hence no
    // result.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
};

TEST_P(QuestionButtons, YesComesFirstAndIsTheDefaultSoReturnAnswersYes) {
  MessageDialog dialog(MessageKind::Question, "Confirm", "Delete files from selected terminals?");
  show_active(dialog);
  auto* yes = dialog.findChild<QPushButton*>("btn_yes");
  auto* no = dialog.findChild<QPushButton*>("btn_no");
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  EXPECT_EQ(yes->accessibleName(), "Yes");
  EXPECT_EQ(no->accessibleName(), "No");
  // Strictly less, so the buttons may not overlap either; the next check puts them in one row,
  // without which "left of" would say little.
  EXPECT_LT(yes->geometry().right(), no->geometry().left());
  EXPECT_EQ(yes->y(), no->y());
  EXPECT_TRUE(yes->isDefault());
  EXPECT_FALSE(no->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), yes);

  // Sent to the window, not to the button, so the key takes the way a user's key takes, through
  // the focused widget. The dialog was opened with show(), so the result can be read right after.
  QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(QuestionButtons, NoAndEscapeAnswerNo) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "No");
    // A new dialog for each way of answering, since the first answer closes it.
    MessageDialog dialog(MessageKind::Question, "Confirm Reset", "Reset?");
    show_active(dialog);
    if (escape)
      QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    else
      QTest::mouseClick(dialog.findChild<QPushButton*>("btn_no"), Qt::LeftButton);
    // Needed beside the result: a QDialog starts with the result 0, which is also Rejected, so the
    // result alone would pass even if the key or click did nothing.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, QuestionButtons,
                         ::testing::Values(QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout,
                                           QDialogButtonBox::KdeLayout, QDialogButtonBox::GnomeLayout,
                                           QDialogButtonBox::AndroidLayout),
                         [](const ::testing::TestParamInfo<QDialogButtonBox::ButtonLayout>& param) {
                           // The enum value is the index, so the names must keep the enum's order:
                           // GnomeLayout is 3 and gives "Gnome".
                           return std::string(LAYOUT_NAMES[param.param]);
                         });

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageDialogTest,
    ::testing::Values(Case{"200 failed terminals", MessageKind::Warning, "Completed with Errors", failed_terminals(200),
                           true},
                      Case{"200 missing files", MessageKind::Error, "Missing Files", missing_files(200), true},
                      Case{"a short text", MessageKind::Information, "Success",
                           "Installed successfully to 2 terminals.", false}),
    [](const ::testing::TestParamInfo<Case>& param) {
      // Test names may not hold spaces, so only letters and digits are kept: "200 missing files"
      // becomes "200missingfiles". The names must still differ after that.
      std::string name;
      for (const char ch : std::string(param.param.what))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

}  // namespace
}  // namespace installer::test
