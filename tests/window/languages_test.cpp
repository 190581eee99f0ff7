// The window in every language: every page and box opened, each text translated and whole in
// its widget (font metrics), the rows of buttons inside the window, and Arabic mirrored with
// its paths kept left to right. The test program runs these twice: at 100 % and, with
// QT_SCALE_FACTOR=1.5, at 150 %.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "app/message_dialog.h"
#include "app/progress_view.h"
#include "app/result_box.h"
#include "app/settings_page.h"
#include "app/theme.h"
#include "app/translation.h"
#include "base/fs_error.h"
#include "terminals/display_names.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

constexpr QChar LRI(0x2066);
constexpr QChar FSI(0x2068);
constexpr QChar PDI(0x2069);

}  // namespace
}  // namespace installer::test

namespace installer {
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }
}  // namespace installer

namespace installer::test {
namespace {

QString code_of(const Language& language) {
  return QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
}

// The text as a widget draws it: mnemonics' "&" shown as nothing.
QString drawn(QString text) {
  text.replace(QLatin1String("&&"), QChar(0x1));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0x1), QLatin1Char('&'));
  return text;
}

// Every text of `top` that does not fit its widget, as "<object name> \"<text>\": needs N, has M".
std::vector<std::string> clipped_texts(const QWidget& top) {
  std::vector<std::string> clipped;
  const auto report = [&](const QWidget& widget, const QString& text, int needs, int has) {
    if (needs > has)
      clipped.push_back(widget.objectName().toStdString() + " \"" + text.toStdString() + "\": needs " +
                        std::to_string(needs) + ", has " + std::to_string(has));
  };
  for (const QPushButton* button : top.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&top)) continue;
    // The style draws the label 10 px in from each side.
    report(*button, button->text(), button->fontMetrics().horizontalAdvance(drawn(button->text())) + 20,
           button->width());
  }
  for (const QLabel* label : top.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&top) || label->wordWrap() || label->text().isEmpty()) continue;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
      report(*label, line, label->fontMetrics().horizontalAdvance(line), label->contentsRect().width());
  }
  for (const QTabBar* tabs : top.findChildren<QTabBar*>()) {
    for (int i = 0; i < tabs->count(); ++i)
      report(*tabs, tabs->tabText(i), tabs->fontMetrics().horizontalAdvance(drawn(tabs->tabText(i))),
             tabs->tabRect(i).width());
  }
  return clipped;
}

// The widgets of `top` that reach outside it.
std::vector<std::string> outside(const QWidget& top) {
  std::vector<std::string> found;
  for (const QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&top) || qobject_cast<const QAbstractButton*>(widget) == nullptr) continue;
    const QRect rect(widget->mapTo(&top, QPoint(0, 0)), widget->size());
    if (!top.rect().contains(rect)) found.push_back(widget->objectName().toStdString());
  }
  return found;
}

class LanguagesTest : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(use_language(*qApp, GetParam())) << GetParam().code;
    add_kit_files({"Vormalin_EA.ex5"});
    write_config({{"Vormalin_EA.ex5"}, {"Missing_Indicator.ex5"}, {}, {}});
    add_terminal("D0E8209F77C8CF37AD8BF550E51FF075", "Northwind Markets MT5 Terminal");
    add_terminal("5A2F0C61B83D4E97A1C6E2B7F9043D18", "Bluewater FX MetaTrader 5");
    std::filesystem::create_directories(terminal_root() / "9C1B7E44F0A65D2383E9B16C74D2A5F0" / "MQL5");
  }
  void TearDown() override {
    WindowTest::TearDown();
    window.reset();
    use_language(*qApp, supported_languages().front());
  }

  bool english() const { return GetParam().code == "en"; }

  // Opens the window at 600×850 with its boxes recorded, and shows both pages in turn,
  // checking each.
  void check_every_page() {
    open_window();
    show_window();
    for (const char* page : {"tab_install", "tab_settings"}) {
      show_page(page);
      SCOPED_TRACE(page);
      EXPECT_EQ(clipped_texts(*window), std::vector<std::string>()) << GetParam().code;
      EXPECT_EQ(outside(*window), std::vector<std::string>()) << GetParam().code;
    }
    // While a command runs the File Settings tab says so above its buttons.
    auto& settings = widget<SettingsPage>("tab_settings");
    settings.set_commands_enabled(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget<QLabel>("lbl_command_running").isVisible());
    EXPECT_EQ(clipped_texts(*window), std::vector<std::string>()) << GetParam().code;
    EXPECT_EQ(outside(*window), std::vector<std::string>()) << GetParam().code;
    settings.set_commands_enabled(true);
    // The window's least size still fits the screen the program asks for.
    EXPECT_LE(window->minimumSizeHint().width(), 600);
  }

  // Every box the window can show, as the recording fakes saw them.
  std::vector<ShownBox> every_box() {
    dialogs.shown.clear();
    click("btn_install");  // Missing Files
    click("btn_uninstall");  // no terminal ticked: Warning
    click("btn_select_all");
    dialogs.answer_next(false);
    click("btn_uninstall");  // Confirm, answered No
    show_page("tab_settings");
    click("btn_save");  // Saved, with what INSTALL FILES will refuse
    dialogs.answer_next(false);
    click("btn_reset");  // Confirm Reset, answered No
    show_page("tab_install");
    dialogs.choose_next(QString::fromStdString(path_to_utf8(dir.path())));
    widget<QPushButton>("btn_add_folder").click();  // holds no MQL5
    return dialogs.shown;
  }
};

TEST_P(LanguagesTest, EveryPageShowsItsWholeTextInTheLanguage) {
  check_every_page();
  auto& tabs = widget<QTabWidget>("tabview");
  if (english()) {
    EXPECT_EQ(tabs.tabText(0), "Installation");
    EXPECT_EQ(widget<QPushButton>("btn_select_all").size(), QSize(100, 28));  // as fixed ever
    EXPECT_EQ(widget<QPushButton>("btn_clear_all").size(), QSize(100, 28));
  } else {
    // "Installation" is German too: the other tab tells.
    EXPECT_NE(tabs.tabText(1), "File Settings");
    EXPECT_NE(widget<QPushButton>("btn_install").text(), "INSTALL FILES");
    EXPECT_NE(window->windowTitle(), "Vormalin Manager (Reset Support)");
    EXPECT_TRUE(window->windowTitle().startsWith("Vormalin Manager")) << window->windowTitle().toStdString();
    EXPECT_GE(widget<QPushButton>("btn_select_all").width(), 100);  // grows, never shrinks
  }
  // A name the program gave a terminal is worded in the language too.
  const int unknown = row_of(terminal_root() / "9C1B7E44F0A65D2383E9B16C74D2A5F0");
  EXPECT_EQ(row_name(unknown), translated(unknown_terminal_name("9C1B7E44F0A65D2383E9B16C74D2A5F0")));
  EXPECT_EQ(row_name(unknown) == "Unknown (9C1B7E44F0A65D2383E9B16C74D2A5F0)", english());
}

TEST_P(LanguagesTest, EveryBoxShowsItsWholeTextInTheLanguage) {
  open_window();
  show_window();
  const std::vector<ShownBox> boxes = every_box();
  ASSERT_EQ(boxes.size(), 7u);
  const std::vector<std::string> english_titles = {"Missing Files", "Warning", "Confirm", "Saved", "Confirm Reset",
                                                   "Add Folder", "Add Folder"};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const ShownBox& box = boxes[i];
    SCOPED_TRACE(box.title.toStdString());
    EXPECT_EQ(box.title == QString::fromStdString(english_titles[i]), english()) << GetParam().code;
    if (box.kind == "folder") continue;
    const MessageKind kind = box.kind == "question" ? MessageKind::Question
                             : box.kind == "warning" ? MessageKind::Warning
                             : box.kind == "error"   ? MessageKind::Error
                                                     : MessageKind::Information;
    MessageDialog dialog(kind, box.title, box.text, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(clipped_texts(dialog), std::vector<std::string>()) << GetParam().code;
    EXPECT_EQ(outside(dialog), std::vector<std::string>()) << GetParam().code;
    if (kind == MessageKind::Question) {
      const QPushButton* yes = dialog.findChild<QPushButton*>("btn_yes");
      const QPushButton* no = dialog.findChild<QPushButton*>("btn_no");
      // Yes comes first in the reading order: left in English, right in Arabic.
      EXPECT_EQ(yes->x() > no->x(), GetParam().right_to_left);
      EXPECT_EQ(yes->text() == "&Yes", english());
    }
    dialog.close();
  }
  // The kit file the save box names missing, and the folder it looked in, as written.
  EXPECT_TRUE(boxes[3].text.contains("Missing_Indicator.ex5"));
  EXPECT_TRUE(boxes[3].text.contains(QString::fromStdString(path_to_utf8(program_dir()))));
}

TEST_P(LanguagesTest, ArabicMirrorsTheWindowAndKeepsPathsLeftToRight) {
  const bool mirrored = GetParam().right_to_left;
  open_window();
  show_window();
  EXPECT_EQ(window->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);

  // The first tab, the first button of a row, the list's tick box: at the right edge.
  auto& tabs = widget<QTabWidget>("tabview");
  EXPECT_EQ(tabs.tabBar()->tabRect(0).x() > tabs.tabBar()->tabRect(1).x(), mirrored);
  EXPECT_EQ(widget<QPushButton>("btn_select_all").x() > widget<QPushButton>("btn_clear_all").x(), mirrored);
  TerminalListView& list = terminal_list();
  click("btn_select_all");
  QCoreApplication::processEvents();
  const QImage rows = list.viewport()->grab().toImage();
  const QRect first = list.visualRect(list.model()->index(0, 0));
  const auto accent_near = [&](int x) {
    const QColor accent = theme_colours().accent;
    for (int dx = 0; dx < 20; ++dx) {
      const QColor pixel = rows.pixelColor(rows.width() * x / list.viewport()->width() + dx,
                                           rows.height() * first.center().y() / list.viewport()->height());
      if (pixel == accent) return true;
    }
    return false;
  };
  EXPECT_EQ(accent_near(first.left() + 10), !mirrored);  // the ticked box, filled with the accent
  EXPECT_EQ(accent_near(first.right() - 30), mirrored);

  // The text boxes and their labels: from the right edge in Arabic.
  show_page("tab_settings");
  const auto& box = widget<QPlainTextEdit>("txt_experts");
  EXPECT_EQ(box.layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
  // Each name from the right edge in Arabic (a file name ends in its extension, so it still
  // reads as written).
  EXPECT_EQ(box.document()->firstBlock().textDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
  for (const QLabel* label : widget<QWidget>("settingsContent").findChildren<QLabel*>()) {
    if (label->isHidden()) continue;  // a line with nothing to say takes no place
    const int left = label->x();
    const int right = label->parentWidget()->width() - label->x() - label->width();
    EXPECT_EQ(left > right, mirrored) << label->text().toStdString();
  }

  // A path inside the language's text is isolated left to right; a name keeps its direction.
  const QString path = translated(Message::path("C:\\Program Files\\MT5"));
  const QString name = translated(Message::text("Broker (MT5)"));
  EXPECT_EQ(path, mirrored ? LRI + QString("C:\\Program Files\\MT5") + PDI : QString("C:\\Program Files\\MT5"));
  EXPECT_EQ(name, mirrored ? FSI + QString("Broker (MT5)") + PDI : QString("Broker (MT5)"));
  EXPECT_EQ(translated(Message::number(42)), "42");
}

// The result boxes in the language: a failure of each common kind and both Cancelled boxes,
// whole in the box; in Arabic every line laid out right to left with the terminal's name at
// its right end, and in a left-to-right language no control character added.
TEST_P(LanguagesTest, ResultBoxesReadInTheLanguageAndItsDirection) {
  const bool mirrored = GetParam().right_to_left;
  open_window();
  show_window();
  const std::filesystem::path terminal = terminal_root() / "D0E8209F77C8CF37AD8BF550E51FF075";
  const std::filesystem::path expert = terminal / "MQL5" / "Experts" / "Vormalin_EA.ex5";
  const TerminalInfo one{path_to_utf8(terminal), "Northwind Markets MT5 Terminal"};
  const TerminalInfo two{path_to_utf8(terminal_root() / "5A2F0C61B83D4E97A1C6E2B7F9043D18"), "Bluewater FX MetaTrader 5"};
  const auto report = [](const TerminalInfo& whose, TerminalResult result, Message reason = {}) {
    return TerminalReport{whose, result, std::move(reason), {}, {}};
  };
  const Message folder_in_way = file_error_message(expert, std::make_error_code(std::errc::is_a_directory));
  const Message disk_full = file_error_message(expert, std::make_error_code(std::errc::no_space_on_device));
  const DeployOutcome failed{{report(one, TerminalResult::Failed, folder_in_way),
                              report(two, TerminalResult::Failed, disk_full)}};
  const DeployOutcome cancelled{{report(one, TerminalResult::Changed), report(two, TerminalResult::Cancelled)}};
  const TerminalLabels labels({one, two});
  const std::vector<ResultBox> boxes = {ResultBoxes::of(DeployCommand::Install, failed, labels),
                                        ResultBoxes::of(DeployCommand::Install, cancelled, labels),
                                        ResultBoxes::of(DeployCommand::Uninstall, cancelled, labels)};
  EXPECT_EQ(boxes[1].text.startsWith("Cancelled: installed to 1 of 2 terminals."), english());
  for (const ResultBox& box : boxes) {
    SCOPED_TRACE(box.text.toStdString());
    EXPECT_EQ(box.text.contains("Delete or rename that folder") || box.title == "Cancelled", english());
    MessageDialog dialog(MessageKind::Warning, box.title, box.text, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(clipped_texts(dialog), std::vector<std::string>()) << GetParam().code;
    EXPECT_EQ(outside(dialog), std::vector<std::string>()) << GetParam().code;
    const QTextEdit& view = *dialog.findChild<QTextEdit*>("message_text");
    const QTextDocument& shown = *view.document();
    EXPECT_EQ(shown.toPlainText().contains(QChar(0x200F)), mirrored);
    // Nothing to scroll sideways: a text view scrolled in right to left shows its lines cut.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    for (QTextBlock line = shown.firstBlock(); line.isValid(); line = line.next()) {
      if (line.text().isEmpty()) continue;
      SCOPED_TRACE(line.text().toStdString());
      // Every wrapped line of the entry within the box's text, none cut at an edge.
      const QRectF block = shown.documentLayout()->blockBoundingRect(line);
      for (int i = 0; i < line.layout()->lineCount(); ++i) {
        const QRectF drawn = line.layout()->lineAt(i).naturalTextRect().translated(block.topLeft());
        EXPECT_GE(drawn.left(), -1.0) << i;
        EXPECT_LE(drawn.right(), view.viewport()->width() + 1.0) << i;
      }
      // An entry that wraps stays one: its further lines hang in from its start edge.
      if (line.layout()->lineCount() > 1) {
        const QRectF first = line.layout()->lineAt(0).naturalTextRect();
        const QRectF further = line.layout()->lineAt(1).naturalTextRect();
        if (mirrored) EXPECT_LT(further.right(), first.right() - 8);
        else EXPECT_GT(further.left(), first.left() + 8);
      }
      EXPECT_EQ(line.textDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
      // A line that begins with a terminal's name: the name at the line's start edge.
      const qsizetype name = line.text().indexOf(labels(one));
      if (name < 0 || name > 2) continue;
      const QTextLine first = line.layout()->lineAt(0);
      const qreal name_x = first.cursorToX(static_cast<int>(name + 1));
      const qreal end_x = first.cursorToX(first.textStart() + first.textLength());
      EXPECT_EQ(name_x > end_x, mirrored) << name_x << " " << end_x;
    }
    dialog.close();
  }
  // The progress view's terminal line: from the start edge of the language, as the list.
  ProgressView progress;
  progress.begin(DeployCommand::Install, 2, labels);
  ProgressSnapshot snapshot;
  snapshot.index = 0;
  snapshot.count = 2;
  snapshot.terminal = one;
  progress.show_progress(snapshot);
  const QLabel& terminal_line = *progress.findChild<QLabel*>("progress_terminal");
  EXPECT_EQ(terminal_line.text().isRightToLeft(), mirrored) << terminal_line.text().toStdString();
  EXPECT_EQ(terminal_line.toolTip().contains(labels(one)), true);

  // A row's tooltip (its name, its path, its status's lines): each line right to left too.
  const QString tooltip = terminal_list().shown_tooltip(row_of(terminal));
  EXPECT_EQ(tooltip.contains(QChar(0x200F)), mirrored);
  for (const QString& line : tooltip.split('\n')) {
    QTextDocument laid_out(line);
    EXPECT_EQ(laid_out.firstBlock().textDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight) << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguagesTest, ::testing::ValuesIn(supported_languages().begin(),
                                                                           supported_languages().end()),
                         [](const auto& param_info) { return code_of(param_info.param).replace('-', '_').toStdString(); });

// The core's messages, translated: the template in the language, the arguments filled in one
// pass, verbatim arguments (the system's own error text, names) never translated.
class MessageTranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { use_language(*qApp, supported_languages().front()); }
};

TEST_F(MessageTranslationTest, TemplatesAreTranslatedAndArgumentsFilledInOnePass) {
  const std::filesystem::path file = "/x/%2/installer_config.json";
  const Message message = file_error_message(file, std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(translated(message), QString::fromStdString(message.english()));  // English: as the core words it
  ASSERT_TRUE(use_language(*qApp, *language_for_tag("ru")));
  const QString system_text = QString::fromStdString(describe(std::make_error_code(std::errc::permission_denied)));
  // The path's own "%2" stays as it is.
  EXPECT_EQ(translated(message), system_text + QString::fromUtf8(": «/x/%2/installer_config.json»"));
  EXPECT_EQ(fill_placeholders(QString("%2 %1 %% %3"), QStringList{"a%2", "b"}), "b a%2 % %3");
}

TEST_F(MessageTranslationTest, EveryLanguageLoadsItsTranslationsAndQtsOwn) {
  for (const Language& language : supported_languages()) {
    SCOPED_TRACE(std::string(language.code));
    ASSERT_TRUE(use_language(*qApp, language));
    const QString yes = QCoreApplication::translate("installer::MessageDialog", "&Yes");
    // Qt's own texts (the folder picker, the text boxes' menus) from Qt's translations.
    const QString qt_cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_EQ(yes == "&Yes", language.code == "en");
    EXPECT_EQ(qt_cancel == "Cancel", language.code == "en");
    EXPECT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, language.right_to_left);
  }
}

}  // namespace
}  // namespace installer::test
