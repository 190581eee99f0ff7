// The File Settings tab: its layout, reading the boxes, SAVE SETTINGS and RESET DEFAULTS
// through the real installer_config.json.

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <regex>
#include <system_error>

#include "base/fs_error.h"
#include "support/failures.h"
#include "window/box_input.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

// Characters in UTF-8, spelt as bytes so the source's encoding does not matter.
#define NBSP "\xC2\xA0"                   // U+00A0
// These are macros so that they join neighbouring literals at compile time. Escapes are read
// before the join, so in IDEOGRAPHIC_SPACE "B.ex5" the B stays a letter; written as one literal,
// \x80B would take it as another hex digit.
#define IDEOGRAPHIC_SPACE "\xE3\x80\x80"  // U+3000
#define BOM "\xEF\xBB\xBF"                // U+FEFF
// The space after \x8D ends that escape, so the plain " v2" can share the literal.
#define KANJI_NAME "\xE5\x90\x8D\xE5\x89\x8D v2"  // U+540D U+524D " v2"

// Kind, title and whole text are compared. A save that finds kit files missing adds to this text,
// so a test that expects exactly SAVED first creates a kit file for each name the save will write.
const ShownBox SAVED{"information", "Saved", "Settings saved successfully!"};
const ShownBox RESET{"information", "Reset", "Settings have been reset to default."};
const ShownBox CONFIRM_RESET{"question", "Confirm Reset",
                             "Are you sure you want to reset all file lists to default?\n"
                             "This will overwrite your current saved settings."};

// The order matters: tests use one index for this array, for the labels and heights, and for
// ALL_CATEGORIES. Reordering it would compare a box with another category's list.
constexpr std::array<const char*, 4> BOX_NAMES{"txt_experts", "txt_indicators", "txt_scripts", "txt_templates"};

// Lists that differ from the defaults in every category.
const FileLists CUSTOM{.experts = {"Own.ex5"},
                       .indicators = {"Own_Indicator.ex5", "Second.ex5"},
                       .scripts = {},
                       .templates = {"own.tpl"}};

// Decodes UTF-8 names into the type lines_of() is compared with, one element per name.
QStringList lines(const std::vector<std::string>& names) {
  QStringList result;
  for (const std::string& name : names) result.push_back(QString::fromStdString(name));
  return result;
}

// Drives the real window against a real file. A test that needs certain lists on disk writes them
// before open_window(), since the boxes are filled when the window opens.
class SettingsTabTest : public WindowTest {
 protected:
  QPlainTextEdit& box(const char* name) const { return widget<QPlainTextEdit>(name); }

  // Pointers in BOX_NAMES order, because an array cannot hold references. The boxes are looked up
  // afresh on each call, so nothing is kept from a window that was opened earlier.
  std::array<QPlainTextEdit*, 4> boxes() const {
    std::array<QPlainTextEdit*, 4> result{};
    for (std::size_t i = 0; i < 4; ++i) result[i] = &box(BOX_NAMES[i]);
    return result;
  }

  // What the file holds now.
  FileLists saved_lists() const {
    const std::optional<FileLists> lists = parse_config(read_bytes(config_file()));
    // A googletest ASSERT returns from a void function and cannot be used here, where a value is
    // due. The exception fails the running test instead of letting it compare an empty result.
    if (!lists) throw std::runtime_error("the saved file is no configuration");
    return *lists;
  }

  // Shows the window on the File Settings tab with its layout settled.
  void show_settings(QSize size = {600, 850}) {
    // The window is shown before the page is chosen: Qt settles layouts for visible widgets, and
    // the geometry checks need the final sizes.
    show_window(size);
    show_page("tab_settings");
  }

  // Translates a widget's place into the coordinates of `ancestor`, so that widgets with different
  // parents can be compared. `ancestor` must really be above `widget` in the parent chain, as
  // mapTo() requires.
  static QRect rect_in(const QWidget& widget, const QWidget& ancestor) {
    return {widget.mapTo(&ancestor, QPoint(0, 0)), widget.size()};
  }
};

TEST_F(SettingsTabTest, FourLabelledBoxesShowTheLoadedListsOneNamePerLine) {
  write_config(CUSTOM);
  open_window();
  const QWidget* content = widget<QScrollArea>("settings_scroll").widget();

  const std::array<const char*, 4> labels{"Expert Advisors List (.ex5)", "Indicators List", "Scripts List",
                                          "Templates List"};
  // Minimum and maximum are both checked against these, which makes the height fixed: the layout
  // can neither stretch nor squeeze a box.
  const std::array<int, 4> heights{60, 100, 80, 80};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(labels[i]);
    const QPlainTextEdit& shown = box(BOX_NAMES[i]);
    EXPECT_EQ(shown.accessibleName(), labels[i]);
    EXPECT_EQ(shown.minimumHeight(), heights[i]);
    EXPECT_EQ(shown.maximumHeight(), heights[i]);
    EXPECT_TRUE(content->isAncestorOf(&shown));
  }
  EXPECT_EQ(box("txt_experts").toPlainText(), "Own.ex5");
  EXPECT_EQ(box("txt_indicators").toPlainText(), "Own_Indicator.ex5\nSecond.ex5");  // no line feed after the last
  EXPECT_EQ(box("txt_scripts").toPlainText(), "");
  EXPECT_EQ(box("txt_templates").toPlainText(), "own.tpl");
  // Loading leaves the cursor at the start, so a long list is shown from its first name.
  EXPECT_EQ(box("txt_indicators").textCursor().position(), 0);
}

TEST_F(SettingsTabTest, MarginsAddUpAndTheButtonRowStaysUnderTheScrollArea) {
  open_window();
  show_settings();
  const auto& page = widget<QWidget>("tab_settings");
  const auto& scroll_area = widget<QScrollArea>("settings_scroll");
  const QWidget* content = scroll_area.widget();
  QList<QLabel*> labels = content->findChildren<QLabel*>();
  // The lines naming entries outside a signed kit show only for such a kit, and take no place unshown.
  labels.removeIf([](const QLabel* label) { return label->isHidden(); });
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  ASSERT_EQ(labels.size(), 4);

  int expected_label_top = 10;
  for (std::size_t i = 0; i < 4; ++i) {
    const QLabel* label = labels[static_cast<qsizetype>(i)];
    const QPlainTextEdit& shown = box(BOX_NAMES[i]);
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->geometry(), QRect(QPoint(0, expected_label_top), label->sizeHint()));
    EXPECT_EQ(shown.geometry(), QRect(0, label->geometry().bottom() + 1 + 5, content->width(), shown.height()));
    expected_label_top = shown.geometry().bottom() + 1 + 20;
  }
  EXPECT_GE(content->height(), box("txt_templates").geometry().bottom() + 1 + 5);

  const QRect scroll = rect_in(scroll_area, page);
  EXPECT_EQ(scroll.topLeft(), QPoint(5, 5));
  EXPECT_EQ(scroll.right(), page.width() - 1 - 5);
  const auto& save = widget<QPushButton>("btn_save");
  const auto& reset = widget<QPushButton>("btn_reset");
  EXPECT_EQ(save.text(), "SAVE SETTINGS");
  EXPECT_EQ(reset.text(), "RESET DEFAULTS");
  EXPECT_FALSE(scroll_area.isAncestorOf(&save));
  EXPECT_EQ(rect_in(save, page), QRect(10, scroll.bottom() + 1 + 15, page.width() - 20, 40));
  EXPECT_EQ(rect_in(reset, page), QRect(10, rect_in(save, page).bottom() + 1 + 5, page.width() - 20, 30));
  EXPECT_EQ(page.height() - (rect_in(reset, page).bottom() + 1), 10);
}

TEST_F(SettingsTabTest, ShortWindowScrollsTheListsButKeepsBoxesAndButtonsWhole) {
  open_window();
  show_settings({600, 330});
  QScrollBar* scroll_bar = widget<QScrollArea>("settings_scroll").verticalScrollBar();
  // Without something to scroll the rest would prove nothing, so the test stops here if the lists
  // happen to fit.
  ASSERT_GT(scroll_bar->maximum(), 0);
  scroll_bar->setValue(scroll_bar->maximum());
  QCoreApplication::processEvents();

  EXPECT_EQ(box("txt_indicators").height(), 100);
  const auto& page = widget<QWidget>("tab_settings");
  // The buttons are tested after scrolling to the very end: being outside the scroll area, they
  // must not have moved with it.
  for (const char* name : {"btn_save", "btn_reset"}) {
    const auto& button = widget<QPushButton>(name);
    EXPECT_TRUE(button.isVisible()) << name;
    EXPECT_TRUE(page.rect().contains(rect_in(button, page))) << name;
  }
  EXPECT_EQ(widget<QPushButton>("btn_save").height(), 40);
  EXPECT_EQ(widget<QPushButton>("btn_reset").height(), 30);
}

// One window serves all the cases. Each pastes into the scripts box, saves, and reads the list
// back from the file; the other boxes keep the defaults they were loaded with.
TEST_F(SettingsTabTest, SaveTrimsEachLineAndDropsBlankOnes) {
  open_window();
  show_settings();
  struct Case {
    const char* what;
    std::string text;  // pasted into the box
    std::vector<std::string> names;
  };
  // How the box's text becomes lines; which characters trimming takes is the core's own test.
  const std::vector<Case> cases{
      {"empty box", "", {}},
      {"blank lines", "\n\nA.ex5\n\n\nB.ex5\n\n", {"A.ex5", "B.ex5"}},
      {"white space around names", "\t A.ex5 \t\n" IDEOGRAPHIC_SPACE "B.ex5" NBSP, {"A.ex5", "B.ex5"}},
      {"CR LF line ends", "A.ex5\r\nB.ex5\r\n", {"A.ex5", "B.ex5"}},
      {"duplicates kept, order kept", "B.ex5\nA.ex5\nB.ex5", {"B.ex5", "A.ex5", "B.ex5"}},
      {"non-ASCII names", KANJI_NAME ".ex5", {KANJI_NAME ".ex5"}},
  };
  // The other three boxes are saved along with the scripts box, so the kit files of the default
  // lists must exist too. Otherwise the box shown would also name missing files and differ from
  // SAVED.
  for (const Category category : ALL_CATEGORIES) add_kit_files(list_of(DEFAULT_CONFIG, category));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record of boxes grows with each save; emptied here, it holds just this case's box.
    dialogs.shown.clear();
    add_kit_files(c.names);
    paste_text(box("txt_scripts"), QString::fromUtf8(c.text));

    click("btn_save");

    EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
    EXPECT_EQ(saved_lists().scripts, c.names);
    // A box that was not touched is written back as it was loaded.
    EXPECT_EQ(saved_lists().experts, DEFAULT_CONFIG.experts);
  }
}

TEST_F(SettingsTabTest, SaveWritesTheCleanedListsAndLeavesTheBoxesAsTyped) {
  open_window();
  show_settings();
  // The last empty string leaves a line feed at the end of the text: four lines, three line feeds,
  // as the check on typed[0] below spells out.
  type_lines(box("txt_experts"), {"  A.ex5", "", "B.ex5  ", ""});
  type_lines(box("txt_indicators"), {"", " ", ""});
  // Trimming takes only the ends of a line: the space inside the name stays, and so does the
  // repeated name.
  type_lines(box("txt_scripts"), {"My Script.ex5", "My Script.ex5"});
  paste_text(box("txt_templates"), "\tT.tpl\t");
  add_kit_files({"A.ex5", "B.ex5", "My Script.ex5", "T.tpl"});
  // Taken before the save, so that the last check can tell whether saving tidied the boxes as well
  // as the file.
  std::array<QString, 4> typed;
  for (std::size_t i = 0; i < 4; ++i) typed[i] = boxes()[i]->toPlainText();
  EXPECT_EQ(typed[0], "  A.ex5\n\nB.ex5  \n");

  click("btn_save");

  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
  // The exact bytes are the file's format: keys in this order, four spaces a level, CR LF between
  // lines, an empty list as [] on one line, and no line end after the closing brace.
  EXPECT_EQ(read_bytes(config_file()),
            "{\r\n"
            "    \"experts\": [\r\n        \"A.ex5\",\r\n        \"B.ex5\"\r\n    ],\r\n"
            "    \"indicators\": [],\r\n"
            "    \"scripts\": [\r\n        \"My Script.ex5\",\r\n        \"My Script.ex5\"\r\n    ],\r\n"
            "    \"templates\": [\r\n        \"T.tpl\"\r\n    ]\r\n"
            "}");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(boxes()[i]->toPlainText(), typed[i]) << i;
}

// Saved as asked, and told at once what INSTALL FILES will refuse, with the folder the kit
// files were looked for in.
TEST_F(SettingsTabTest, SaveSaysWhatTheNextInstallWillRefuse) {
  // With the default kit files in place, Vormalin_Core.ex5 is found and the other boxes add no
  // complaints. Of the three experts typed below, one is then refused as a name, one is missing
  // and one is fine.
  for (const Category category : ALL_CATEGORIES) add_kit_files(list_of(DEFAULT_CONFIG, category));
  open_window();
  show_settings();
  type_lines(box("txt_experts"), {"..\\..\\escape.ex5", "Nothing.ex5", "Vormalin_Core.ex5"});

  click("btn_save");

  // The warning does not hold anything back: the refused and the missing name are both in the
  // file, in the order typed.
  EXPECT_EQ(saved_lists().experts,
            (std::vector<std::string>{"..\\..\\escape.ex5", "Nothing.ex5", "Vormalin_Core.ex5"}));
  const QString folder = QString::fromStdString(path_to_utf8(program_dir()));
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{{"information", "Saved",
                                                   "Settings saved successfully!\n\n"
                                                   "These entries are not file names inside the program folder:\n"
                                                   "..\\..\\escape.ex5\nINSTALL FILES will refuse them.\n\n"
                                                   "Files not found:\nNothing.ex5\nLooked in: " + folder +
                                                       "\nINSTALL FILES needs them in that folder."}}));
}

// A damaged file is used as the defaults without a box, as ever; the log says why.
TEST_F(SettingsTabTest, ADamagedConfigurationIsLoggedAndReplacedOnlyBySave) {
  // Cut off in the middle: neither the array nor the object is closed.
  write_bytes(config_file(), "{\"experts\": [\"Mine.ex5\"");
  // Set before open_window(), because the damaged file is read, and the reason logged, while the
  // window opens.
  log_file = dir / "logs" / "VormalinManager.log";
  open_window();

  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(lines_of(box("txt_experts")), lines(DEFAULT_CONFIG.experts));
  const std::string logged = read_bytes(log_file);
  // The expected text stops at the opening bracket, so the JSON parser's own wording after it may
  // change freely.
  EXPECT_NE(logged.find(" installer_config.json was not used, the built-in lists are in use until the next save: "
                        "it is not JSON ("),
            std::string::npos)
      << logged;
  EXPECT_NE(logged.find(path_to_utf8(config_file())), std::string::npos) << logged;
  EXPECT_EQ(diagnostics.str(), "");  // no diagnostic line: nothing on standard output
  // Opening the window must not repair or overwrite the damaged file: the user may still want to
  // rescue names from it.
  EXPECT_EQ(read_bytes(config_file()), "{\"experts\": [\"Mine.ex5\"");
}

// By default a Qt text box answers Shift+Enter with U+2028, a line break inside one paragraph.
// Here both Enter keys must start a new paragraph even with Shift held.
TEST_F(SettingsTabTest, ShiftEnterBetweenTwoNamesSavesTwoNames) {
  open_window();
  show_settings();
  QPlainTextEdit& experts = box("txt_experts");
  clear(experts);
  QTest::keyClicks(&experts, "First.ex5");
  QTest::keyClick(&experts, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&experts, "Second.ex5");
  QTest::keyClick(&experts, Qt::Key_Enter, Qt::ShiftModifier);  // the keypad's Enter
  QTest::keyClicks(&experts, "Third.ex5");

  // Three paragraphs, as Enter makes: no U+2028 hidden inside one of them.
  EXPECT_EQ(lines_of(experts), (QStringList{"First.ex5", "Second.ex5", "Third.ex5"}));
  click("btn_save");

  EXPECT_EQ(saved_lists().experts, (std::vector<std::string>{"First.ex5", "Second.ex5", "Third.ex5"}));
}

// A byte order mark at the start of a name belongs to the name. If loading or saving took it for
// white space or an encoding mark, the name would no longer match the kit file on disk.
TEST_F(SettingsTabTest, ANameWithALeadingByteOrderMarkSurvivesASaveByteForByte) {
  FileLists lists = CUSTOM;
  lists.experts = {BOM "Marked.ex5", "Plain.ex5"};
  lists.templates = {BOM "marked.tpl"};
  write_config(lists);
  add_kit_files({BOM "Marked.ex5", "Plain.ex5", "Own_Indicator.ex5", "Second.ex5", BOM "marked.tpl"});
  const std::string bytes = read_bytes(config_file());
  open_window();
  // The mark is compared as a character, since it cannot be seen in a box or a failure message.
  EXPECT_EQ(box("txt_experts").toPlainText(), QString(QChar(0xFEFF)) + "Marked.ex5\nPlain.ex5");

  click("btn_save");  // nothing edited

  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
  EXPECT_EQ(read_bytes(config_file()), bytes);
}

TEST_F(SettingsTabTest, InstallUsesTheSavedListsNotUnsavedText) {
  write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  add_kit_files({"EA.ex5"});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  show_settings();
  // If the install read the box instead of the saved lists, it would look for this missing kit
  // file and the success box below would not appear.
  type_lines(box("txt_experts"), {"Unsaved.ex5"});  // no such kit file
  show_page("tab_install");
  click_row(0);

  click("btn_install");

  EXPECT_TRUE(fs::exists(terminal / "MQL5" / "Experts" / "EA.ex5"));
  EXPECT_FALSE(fs::exists(terminal / "MQL5" / "Experts" / "Unsaved.ex5"));
  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"information", "Success", "Installed successfully to 1 terminals."}}));
  EXPECT_EQ(box("txt_experts").toPlainText(), "Unsaved.ex5");
}

TEST_F(SettingsTabTest, UnsavedChangesShowsBesideSaveWhileTheBoxesDifferFromTheSavedLists) {
  write_config(CUSTOM);
  // New.ex5 is included because it is saved later in this test.
  add_kit_files({"Own.ex5", "Own_Indicator.ex5", "Second.ex5", "own.tpl", "New.ex5"});
  open_window();
  show_settings();
  const auto& mark = widget<QLabel>("lbl_unsaved");
  const auto& save = widget<QPushButton>("btn_save");
  EXPECT_FALSE(mark.isVisible());

  // Blank lines and spaces change nothing a save would write.
  type_lines(box("txt_indicators"), {"  Own_Indicator.ex5", "", "Second.ex5  ", ""});
  EXPECT_FALSE(mark.isVisible());

  type_lines(box("txt_experts"), {"Own.ex5", "New.ex5"});
  ASSERT_TRUE(mark.isVisible());
  EXPECT_EQ(mark.text(), "Unsaved changes");
  // Beside the button, on its line, within the page.
  const auto& page = widget<QWidget>("tab_settings");
  const QRect mark_rect = rect_in(mark, page);
  const QRect save_rect = rect_in(save, page);
  EXPECT_GT(mark_rect.left(), save_rect.right());
  // Only the height is tested: the point takes its x from the button itself and its y from the
  // middle of the mark.
  EXPECT_TRUE(save_rect.contains(QPoint(save_rect.center().x(), mark_rect.center().y())));
  EXPECT_TRUE(page.rect().contains(mark_rect));

  // Back to the saved names: nothing left to save.
  type_lines(box("txt_experts"), {"Own.ex5"});
  EXPECT_FALSE(mark.isVisible());

  // The same edit again, this time ended by a save: the mark must compare with the lists just
  // saved, not with those loaded at the start.
  type_lines(box("txt_experts"), {"Own.ex5", "New.ex5"});
  click("btn_save");
  EXPECT_FALSE(mark.isVisible());
  QCoreApplication::processEvents();  // the layout settles
  // While hidden, the mark takes no room, so SAVE is back to the page's width less 10 pixels on
  // each side.
  EXPECT_EQ(save.width(), page.width() - 20);  // the whole row again

  type_lines(box("txt_scripts"), {"Unsaved.ex5"});
  dialogs.answer_next(false);
  click("btn_reset");
  EXPECT_TRUE(mark.isVisible());  // the edit is still there, still not saved
  dialogs.answer_next(true);
  click("btn_reset");
  // The reset has put the defaults both in the boxes and in the file, so the two agree again.
  EXPECT_FALSE(mark.isVisible());
}

// What the file holds, how the box shows it, and what the next save makes of it.
struct LoadedCase {
  const char* name;
  std::string file;
  QStringList experts_lines;
  std::vector<std::string> saved_experts;
};

// googletest finds this by argument lookup, so it must stay in the namespace of LoadedCase.
// Failures then give the case's name instead of the raw bytes of the struct.
void PrintTo(const LoadedCase& c, std::ostream* out) { *out << c.name; }

// TEST_P needs a fixture with a parameter; adding the interface keeps the helpers of
// SettingsTabTest.
class SettingsTabLoadedFile : public SettingsTabTest, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(SettingsTabLoadedFile, ShowAsLinesAndSaveAsNames) {
  write_bytes(config_file(), GetParam().file);
  open_window();

  // Compared by paragraphs, not through toPlainText(), which turns U+2028 into a line feed and a
  // no-break space into a plain one and so would hide what these cases are about.
  EXPECT_EQ(lines_of(box("txt_experts")), GetParam().experts_lines);
  // Kit files are made for the names as the save will write them. A name loaded with a break in it
  // becomes two names, and each needs its own file.
  add_kit_files(GetParam().saved_experts);
  add_kit_files({"I.ex5", "t.tpl"});

  click("btn_save");
  const FileLists expected{.experts = GetParam().saved_experts,
                           .indicators = {"I.ex5"},
                           .scripts = {},
                           .templates = {"t.tpl"}};
  // The file is compared as a whole, so a lone string under "experts" must come back as an array
  // with one name.
  EXPECT_EQ(read_bytes(config_file()), serialize_config(expected));
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsTabLoadedFile,
    ::testing::Values(
        LoadedCase{"SingleStringUnderExperts",
                   R"({"experts": "Solo.ex5", "indicators": ["I.ex5"], "scripts": [], "templates": ["t.tpl"]})",
                   {"Solo.ex5"},
                   {"Solo.ex5"}},
        LoadedCase{"NameHoldingALineFeed",
                   R"({"experts": ["Line\nBreak.ex5"], "indicators": ["I.ex5"], "scripts": [],)"
                   R"( "templates": ["t.tpl"]})",
                   {"Line", "Break.ex5"},
                   {"Line", "Break.ex5"}},
        // U+2028 shows as a new line inside one paragraph; it is read as the break it shows.
        LoadedCase{"NameHoldingALineSeparator",
                   R"({"experts": ["One\u2028Two.ex5"], "indicators": ["I.ex5"], "scripts": [],)"
                   R"( "templates": ["t.tpl"]})",
                   {QString("One") + QChar(QChar::LineSeparator) + "Two.ex5"},
                   {"One", "Two.ex5"}},
        LoadedCase{"NamesKeptExactly",
                   R"({"experts": ["Pro)" NBSP R"(Edition.ex5", ")" KANJI_NAME R"(.ex5", "Pro)" NBSP
                   R"(Edition.ex5"], "indicators": ["I.ex5"], "scripts": [], "templates": ["t.tpl"]})",
                   {QString::fromUtf8("Pro" NBSP "Edition.ex5"), QString::fromUtf8(KANJI_NAME ".ex5"),
                    QString::fromUtf8("Pro" NBSP "Edition.ex5")},
                   {"Pro" NBSP "Edition.ex5", KANJI_NAME ".ex5", "Pro" NBSP "Edition.ex5"}}),
    [](const ::testing::TestParamInfo<LoadedCase>& param) { return std::string(param.param.name); });

TEST_F(SettingsTabTest, ResetAnsweredNoChangesNothing) {
  write_config(CUSTOM);
  open_window();
  show_settings();
  type_lines(box("txt_scripts"), {"Unsaved.ex5", ""});
  const std::string bytes = read_bytes(config_file());

  dialogs.answer_next(false);
  click("btn_reset");

  // Just the question: a refused reset shows no second box.
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{CONFIRM_RESET});
  EXPECT_EQ(box("txt_scripts").toPlainText(), "Unsaved.ex5\n");
  EXPECT_EQ(box("txt_indicators").toPlainText(), "Own_Indicator.ex5\nSecond.ex5");
  EXPECT_EQ(read_bytes(config_file()), bytes);
}

TEST_F(SettingsTabTest, ResetAnsweredYesPutsTheDefaultsInBoxesAndFile) {
  write_config(CUSTOM);
  open_window();
  show_settings();
  type_lines(box("txt_scripts"), {"Unsaved.ex5", ""});

  dialogs.answer_next(true);
  click("btn_reset");

  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{CONFIRM_RESET, RESET}));
  EXPECT_EQ(read_bytes(config_file()), serialize_config(DEFAULT_CONFIG));
  // The loop compares the boxes with DEFAULT_CONFIG itself, which would still pass if a default
  // list lost a name. These counts catch that, and must be changed together with the defaults.
  const std::array<qsizetype, 4> line_counts{2, 5, 1, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(BOX_NAMES[i]);
    EXPECT_EQ(lines_of(*boxes()[i]), lines(list_of(DEFAULT_CONFIG, ALL_CATEGORIES[i])));
    EXPECT_EQ(lines_of(*boxes()[i]).size(), line_counts[i]);
  }
}

// A window over a configuration file that cannot be written (no write bit: the core refuses
// it for root too), one terminal, and a log file.
class SettingsTabReadOnlyFile : public SettingsTabTest {
 protected:
  // The order matters: the lists are written and the window opened while the file is still
  // writable, then the file is locked. Its bytes are read before the trial save, so a trial that
  // changed the file would show up in the tests' comparisons.
  void SetUp() override {
    write_config(CUSTOM);
    terminal = add_terminal("T1", "C:\\Brokers\\One");
    log_file = dir / "logs" / "VormalinManager.log";
    open_window();
    set_read_only(config_file(), true);
    bytes = read_bytes(config_file());
    // A real save, expected to fail, to learn the exact text the window should show.
    reason = save_config(program_dir(), CUSTOM).error;  // the core's own words for this file
    // A fatal failure in SetUp() makes googletest skip the test body, so no test runs against a
    // file that could be written after all.
    ASSERT_FALSE(reason.empty());
  }

  // The box and the log give the system's reason, naming the file.
  void expect_save_error_reported() {
    ASSERT_FALSE(dialogs.shown.empty());
    // The last box, since a reset has shown its question before the error.
    EXPECT_EQ(dialogs.shown.back(),
              (ShownBox{"error", "Error", "Could not save settings.\n" + QString::fromStdString(reason)}));
    EXPECT_TRUE(reason.ends_with(": '" + path_to_utf8(config_file()) + "'")) << reason;
    // The exact error code is checked away from Windows only; there the check on the ending, with
    // the file's path, has to do.
    if (!on_windows_host()) {
      EXPECT_EQ(reason, describe(config_file(), std::make_error_code(std::errc::permission_denied)));
    }
    EXPECT_EQ(diagnostics.str(), reason + "\n");
    // One time-stamped line in the log: "YYYY-MM-DD HH:MM:SS <line>".
    const std::string logged = read_bytes(log_file);
    // regex_match() must cover the whole log and the dot does not match a line end, so a second
    // line in the log fails the test.
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (.*)\r?\n)");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(logged, match, stamped)) << logged;
    EXPECT_EQ(match[1].str(), reason);
  }

  static bool on_windows_host() { return test::on_windows(); }

  fs::path terminal;
  // The file as it was when locked; a failed save or reset must leave exactly this.
  std::string bytes;
  std::string reason;
};

TEST_F(SettingsTabReadOnlyFile, FailedSaveReportsTheReasonAndTheNewListsAreInUse) {
  show_settings();
  type_lines(box("txt_experts"), {"New.ex5"});
  // Emptied so that New.ex5 is the one name in use, and a single kit file is enough for the
  // install below.
  for (const char* name : {"txt_indicators", "txt_scripts", "txt_templates"}) clear(box(name));

  click("btn_save");

  EXPECT_EQ(dialogs.shown.size(), 1u);
  expect_save_error_reported();
  EXPECT_EQ(read_bytes(config_file()), bytes);
  EXPECT_EQ(box("txt_experts").toPlainText(), "New.ex5");

  // The old lists' kit files do not exist: only the new lists let the install through.
  add_kit_files({"New.ex5"});
  show_page("tab_install");
  click_row(0);
  click("btn_install");
  EXPECT_TRUE(fs::exists(terminal / "MQL5" / "Experts" / "New.ex5"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "information");
}

TEST_F(SettingsTabReadOnlyFile, FailedResetReportsTheReasonButTheBoxesHoldTheDefaults) {
  dialogs.answer_next(true);
  click("btn_reset");

  // The question and the error, without the box that reports a successful reset.
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown.front(), CONFIRM_RESET);
  expect_save_error_reported();
  EXPECT_EQ(read_bytes(config_file()), bytes);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(lines_of(*boxes()[i]), lines(list_of(DEFAULT_CONFIG, ALL_CATEGORIES[i]))) << BOX_NAMES[i];

  // The defaults are in use: their kit files are missing, and INSTALL names them.
  click_row(0);
  click("btn_install");
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[2].title, "Missing Files");
  EXPECT_TRUE(dialogs.shown[2].text.contains("Vormalin_Core.ex5"));

  // The next start shows what the file kept.
  open_window();
  // Own.ex5 comes from CUSTOM: the defaults from the failed reset lived in the earlier window only
  // and never reached the file.
  EXPECT_EQ(box("txt_experts").toPlainText(), "Own.ex5");
}

}  // namespace
}  // namespace installer::test
