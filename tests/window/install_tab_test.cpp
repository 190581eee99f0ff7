// The Installation tab: the terminal list, its ticks, its names and its buttons.

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>

#include "app/terminal_row_delegate.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

const ShownBox SELECT_ONE{"warning", "Warning", "Please select at least one broker."};

// The helpers add terminals and kit files on disk, so they belong before open_window(), which is
// what builds the list.
class InstallTabTest : public WindowTest {
 protected:
  // `count` terminals "T<i>" of brokers "Broker <i>".
  std::vector<fs::path> add_terminals(int count) {
    // The folders come back in order of creation, which need not be the order of the list. Tests
    // go through row_of() to find a folder's row.
    std::vector<fs::path> folders;
    // Numbering starts at 0, so a count of 3 gives T0 to T2.
    for (int i = 0; i < count; ++i)
      folders.push_back(add_terminal("T" + std::to_string(i), "C:\\Program Files\\Broker " + std::to_string(i)));
    return folders;
  }

  // A kit of one expert advisor, written as the saved configuration.
  void use_small_kit() {
    write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
    add_kit_files({"EA.ex5"});
  }

  static fs::path expert_in(const fs::path& terminal) { return terminal / "MQL5" / "Experts" / "EA.ex5"; }

  // Gives the widget's place in the coordinates of an ancestor, so that widgets with different
  // parents can be compared. mapTo() requires that `ancestor` really is a parent, direct or
  // indirect, of `widget`.
  static QRect rect_in(const QWidget& widget, const QWidget& ancestor) {
    return {widget.mapTo(&ancestor, QPoint(0, 0)), widget.size()};
  }
};

TEST_F(InstallTabTest, NoTerminalsShowsTheRedNoticeAndNoList) {
  // With the kit in place the install gets past the missing files check and reaches the one for
  // ticks.
  use_small_kit();
  open_window();
  show_window();

  const auto& frame = widget<QWidget>("scroll_frame");
  EXPECT_EQ(widget<QLabel>("scrollCaption").text(), "MT5 Terminals");
  EXPECT_FALSE(terminal_list().isVisible());
  const auto& notice = widget<QLabel>("noTerminalsNotice");
  // The notice has to sit inside the list's frame, taking the place of the hidden list.
  EXPECT_TRUE(frame.isAncestorOf(&notice));
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.text(), "No MT5 Terminals found.");
  EXPECT_EQ(notice.palette().color(QPalette::WindowText), QColor("#ff0000"));

  click("btn_select_all");
  click("btn_clear_all");
  // Both selection buttons must cope with an empty list silently.
  EXPECT_TRUE(dialogs.shown.empty());
  click("btn_install");  // nothing can have been ticked
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SELECT_ONE});
}

TEST_F(InstallTabTest, OneUntickedRowPerTerminalNamedAfterItsBroker) {
  // The name is the last part of the origin path. The first two origins differ in drive and folder
  // but end alike, so these two rows need the id in brackets while the third does not.
  const fs::path a = add_terminal("A", "C:\\Program Files\\Same Broker");
  const fs::path b = add_terminal("B", "D:\\Other\\Same Broker");
  const fs::path c = add_terminal("C", "C:\\Program Files\\R&D Markets");
  open_window();
  show_window();

  ASSERT_EQ(row_count(), 3);
  // Twins carry their data folder's short id.
  EXPECT_EQ(row_name(row_of(a)), "Same Broker (A)");
  EXPECT_EQ(row_name(row_of(b)), "Same Broker (B)");
  EXPECT_EQ(row_name(row_of(c)), "R&D Markets");
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(row_ticked(row));
    // The accessible text must equal the whole displayed name, including the id that tells twins
    // apart.
    EXPECT_EQ(row_data(row, Qt::AccessibleTextRole), row_name(row));
  }
  // '&' is drawn as itself, not taken as a keyboard mnemonic.
  const QFontMetrics metrics = terminal_list().fontMetrics();
  // A width of 400 leaves ample room, so any difference would come from the treatment of '&' and
  // not from shortening.
  EXPECT_EQ(TerminalRowDelegate::shown_name("R&D Markets", metrics, 400), "R&D Markets");
}

TEST_F(InstallTabTest, NameKeepsALeadingByteOrderMarkOfTheOriginFile) {
  // A UTF-8 origin.txt starting with its mark and holding no path separator: the mark is
  // part of the name, as the name is all there is.
  const fs::path terminal = add_terminal("T1", "\xEF\xBB\xBF" "Mark Broker");
  open_window();

  // U+FEFF is the character that the three bytes EF BB BF encode in UTF-8. Stripping it while
  // reading would make the name one character shorter than expected.
  const QString expected = QString(QChar(0xFEFF)) + "Mark Broker";
  EXPECT_EQ(row_name(row_of(terminal)), expected);
  EXPECT_EQ(row_data(row_of(terminal), Qt::AccessibleTextRole).toString(), expected);
  EXPECT_TRUE(row_data(row_of(terminal), Qt::ToolTipRole).toString().startsWith(expected + "\n"));
}

TEST_F(InstallTabTest, AClickAnywhereOnARowTicksAndUnticksIt) {
  const std::vector<fs::path> folders = add_terminals(3);
  open_window();
  show_window();
  TerminalListView& list = terminal_list();
  const int row = row_of(folders[1]);
  // visualRect() answers in viewport coordinates, which is why the clicks below go to the viewport
  // and not to the list widget.
  const QRect rect = list.visualRect(terminal_rows().index(row, 0));

  struct Case {
    const char* where;
    QPoint point;
  };
  // The tick box lies at the left edge behind the side margin, the name in the middle, and the
  // last point just inside the right end, so together they cover the width of the row.
  const std::vector<Case> cases{
      {"on the tick box", QPoint(rect.left() + TerminalRowDelegate::SIDE_MARGIN + 10, rect.center().y())},
      {"on the name", rect.center()},
      {"at the right end", QPoint(rect.right() - 2, rect.center().y())},
  };
  // Each case clicks twice and leaves the row unticked, so the next case starts from the same
  // state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, c.point);
    EXPECT_EQ(ticked_rows(), std::vector<int>{row});
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, c.point);
    EXPECT_TRUE(ticked_rows().empty());
  }

  // A double click ticks twice, as on a check box: the row is as it was.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  EXPECT_TRUE(ticked_rows().empty());

  // A press on one row and a release on another ticks neither; nor does the right button.
  const QRect other = list.visualRect(terminal_rows().index(row == 0 ? 1 : 0, 0));
  // `other` is row 0, or row 1 when the tested row is itself row 0, so the release lands on a
  // different row from the press.
  QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
  QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, rect.center());
  EXPECT_TRUE(ticked_rows().empty());
}

TEST_F(InstallTabTest, TickedTerminalsAreServedInListOrderWhateverTheTickOrder) {
  use_small_kit();
  const std::vector<fs::path> folders = add_terminals(4);
  open_window();
  // A folder where the expert advisor goes: the failures are listed in the order served.
  for (const fs::path& folder : folders) fs::create_directories(expert_in(folder));
  // With four terminals this is row 3. Ticking row 3 before row 1 makes the tick order the reverse
  // of the list order.
  const int last = row_count() - 1;

  click_row(last);
  click_row(1);
  click("btn_install");

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const QStringList lines = dialogs.shown[0].text.split('\n');
  // The success line, the failure heading and two reasons. Served in tick order, the reason for
  // row 3 would stand first and the next check would fail.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[2].startsWith(row_name(1) + ": ")) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(row_name(last) + ": ")) << lines[3].toStdString();
}

TEST_F(InstallTabTest, SelectAllThenUntickOneThenClearAll) {
  use_small_kit();
  const std::vector<fs::path> folders = add_terminals(4);
  open_window();
  show_window();

  click("btn_select_all");
  EXPECT_EQ(ticked_rows(), (std::vector<int>{0, 1, 2, 3}));

  // The row is already ticked by "Select All", so this click takes the tick away again.
  click_row(2);
  EXPECT_EQ(ticked_rows(), (std::vector<int>{0, 1, 3}));
  click("btn_install");
  // The install must follow the ticks as they are now: each folder gets the file except the one
  // shown in row 2.
  for (const fs::path& folder : folders)
    EXPECT_EQ(fs::exists(expert_in(folder)), row_of(folder) != 2) << row_of(folder);

  click("btn_clear_all");
  EXPECT_TRUE(ticked_rows().empty());
  // Removes the result of the first install, so that the warning is the only box left to compare.
  dialogs.shown.clear();
  click("btn_install");
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SELECT_ONE});
}

TEST_F(InstallTabTest, ButtonsHaveTheirSizesAndOrder) {
  add_terminals(1);
  open_window();
  show_window();
  const auto& page = widget<QWidget>("tab_install");
  const auto& select = widget<QPushButton>("btn_select_all");
  const auto& clear = widget<QPushButton>("btn_clear_all");
  const auto& install = widget<QPushButton>("btn_install");
  const auto& uninstall = widget<QPushButton>("btn_uninstall");

  EXPECT_EQ(select.text(), "Select All");
  EXPECT_EQ(clear.text(), "Clear All");
  EXPECT_EQ(install.text(), "INSTALL FILES");
  EXPECT_EQ(uninstall.text(), "UNINSTALL FILES");
  EXPECT_EQ(select.size(), QSize(100, 28));
  EXPECT_EQ(clear.size(), QSize(100, 28));
  EXPECT_EQ(install.height(), 45);
  EXPECT_EQ(uninstall.height(), 35);
  EXPECT_TRUE(install.font().bold());

  // QRect::right() and bottom() name the last pixel inside, not the one after it, hence the "- 1"
  // in the gaps below. With a page 120 wide and a frame from 10 to 109, the right margin is 120 -
  // 109 - 1 = 10.
  const QRect frame = rect_in(widget<QWidget>("scroll_frame"), page);
  EXPECT_EQ(frame.left(), 10);
  EXPECT_EQ(page.width() - frame.right() - 1, 10);
  EXPECT_EQ(rect_in(select, page).top() - frame.bottom() - 1, 20);
  EXPECT_EQ(rect_in(select, page).left(), 15);
  // "+ 1" steps to the first pixel after the button, and 10 is the gap between the two.
  EXPECT_EQ(rect_in(clear, page).left(), rect_in(select, page).right() + 1 + 10);
  EXPECT_EQ(rect_in(clear, page).top(), rect_in(select, page).top());
  EXPECT_EQ(rect_in(install, page).top() - rect_in(select, page).bottom() - 1, 15);
  EXPECT_EQ(rect_in(uninstall, page).top() - rect_in(install, page).bottom() - 1, 5);
  EXPECT_EQ(page.height() - rect_in(uninstall, page).bottom() - 1, 10);
  EXPECT_EQ(rect_in(install, page).left(), 10);
  // The full width less the margin of 10 on either side.
  EXPECT_EQ(install.width(), page.width() - 20);
  EXPECT_EQ(uninstall.width(), page.width() - 20);
}

TEST_F(InstallTabTest, ManyTerminalsScrollInsideTheListWhileTheButtonsStay) {
  add_terminals(60);
  open_window();
  show_window();
  const auto& page = widget<QWidget>("tab_install");
  const auto& install = widget<QPushButton>("btn_install");
  const auto& uninstall = widget<QPushButton>("btn_uninstall");

  EXPECT_TRUE(install.isVisible());
  // Being visible is not enough, as a widget pushed past the page's edge still counts as visible.
  // The rectangle shows that the lowest button lies wholly on the page.
  EXPECT_TRUE(page.rect().contains(rect_in(uninstall, page)));
  EXPECT_LE(widget<QWidget>("scroll_frame").height(), page.height());
  QScrollBar* scroll_bar = terminal_list().verticalScrollBar();
  // Without anything to scroll, the rest of the test would pass without proving anything.
  ASSERT_GT(scroll_bar->maximum(), 0);

  const QRect before = rect_in(uninstall, page);
  scroll_bar->triggerAction(QAbstractSlider::SliderToMaximum);
  // Lets pending layout and paint work finish, so that a button moved by the scrolling would be
  // caught.
  QCoreApplication::processEvents();
  EXPECT_EQ(rect_in(uninstall, page), before);
  // Rows count from 0, so 59 is the last of 60. At the end of the scroll range it must be in view
  // completely, not cut off at the bottom.
  const QModelIndex last = terminal_rows().index(59, 0);
  EXPECT_TRUE(terminal_list().viewport()->rect().contains(terminal_list().visualRect(last)));
}

TEST_F(InstallTabTest, AClickInTheScrolledListTicksTheRowUnderThePointer) {
  add_terminals(60);
  open_window();
  show_window();
  TerminalListView& list = terminal_list();
  QScrollBar* scroll_bar = list.verticalScrollBar();
  // Scrolled to the end with the scroll bar; the list does not have the focus yet.
  scroll_bar->triggerAction(QAbstractSlider::SliderToMaximum);
  QCoreApplication::processEvents();
  // Kept for the comparison after the click, which must leave the list where it was.
  const int scrolled = scroll_bar->value();
  ASSERT_GT(scrolled, 0);
  const QPoint pointer = list.visualRect(terminal_rows().index(59, 0)).center();
  // Confirms that the aimed point lies on row 59 before the click, so that a wrong tick afterwards
  // can only come from the click itself.
  ASSERT_EQ(list.indexAt(pointer).row(), 59);

  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, pointer);

  EXPECT_EQ(ticked_rows(), std::vector<int>{59});
  // The click also gives the list the focus. If gaining it scrolled the list, another row would
  // slide under the pointer between press and release and the tick would be lost or misplaced.
  EXPECT_EQ(scroll_bar->value(), scrolled);
  EXPECT_TRUE(list.hasFocus());
}

TEST_F(InstallTabTest, LongNamesKeepBothEndsAndTheTooltipHoldsNameAndFolder) {
  // One broker's servers: long names that differ only at their ends.
  const QString stem = "Vormalin Global Markets International Holdings Limited Trade Server";
  std::vector<fs::path> folders;
  for (int i = 1; i <= 40; ++i)
    folders.push_back(add_terminal("T" + std::to_string(i), stem.toStdString() + " " + std::to_string(i)));
  open_window();
  show_window();
  const QFontMetrics metrics = terminal_list().fontMetrics();
  // In pixels, and too narrow for any of these names, so each one has to be shortened.
  const int narrow = 160;

  QStringList shown;
  for (int i = 1; i <= 40; ++i) {
    // The numbers start at 1 but the vector at 0, so server 1 is found at index 0.
    const int row = row_of(folders[static_cast<std::size_t>(i - 1)]);
    const QString name = stem + " " + QString::number(i);
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(row_name(row), name);
    const QString cut = TerminalRowDelegate::shown_name(name, metrics, narrow);
    EXPECT_LE(metrics.horizontalAdvance(cut), narrow);
    // U+2026 is the ellipsis character that marks the part cut out of the middle.
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(cut.startsWith("Vor")) << cut.toStdString();
    // The space before the number matters: "1" alone would also match the end of server 11 or 21.
    EXPECT_TRUE(cut.endsWith(" " + QString::number(i))) << cut.toStdString();
    shown << cut;
    EXPECT_EQ(row_data(row, Qt::ToolTipRole).toString(),
              name + "\n" + QString::fromStdString(path_to_utf8(folders[static_cast<std::size_t>(i - 1)])));
    EXPECT_EQ(row_data(row, Qt::AccessibleTextRole).toString(), name);
  }
  shown.removeDuplicates();
  // Duplicates were removed just before, so fewer than 40 would mean that two servers look alike
  // once shortened.
  EXPECT_EQ(shown.size(), 40);  // every row tells itself apart

  // Resting the pointer on a row shows the tooltip: the whole name and the data folder.
  TerminalListView& list = terminal_list();
  const int row = row_of(folders[6]);
  // The row may lie outside the visible part, and a pointer position is only meaningful once the
  // row has been scrolled into view. Index 6 holds server 7, hence the " 7" in the expected text.
  list.scrollTo(terminal_rows().index(row, 0));
  const QPoint pointer = list.visualRect(terminal_rows().index(row, 0)).center();
  // Sending the help event directly spares the test the hover delay; the event is handled before
  // sendEvent() returns, so the tooltip can be checked at once.
  QHelpEvent hover(QEvent::ToolTip, pointer, list.viewport()->mapToGlobal(pointer));
  QCoreApplication::sendEvent(list.viewport(), &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), stem + " 7\n" + QString::fromStdString(path_to_utf8(folders[6])));
  // The tooltip is shared by the whole application, so it is hidden here to keep it out of later
  // tests.
  QToolTip::hideText();
  // A name that fits is shown whole.
  EXPECT_EQ(TerminalRowDelegate::shown_name("Short 1", metrics, narrow), "Short 1");
}

}  // namespace
}  // namespace installer::test
