// The File Settings tab: its layout, reading the boxes, SAVE SETTINGS and RESET DEFAULTS
// through the real installer_config.json.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <array>

#include "config/config_format.h"
#include "config/config_store.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

// Characters in UTF-8, spelt as bytes so the source's encoding does not matter.
#define NBSP "\xC2\xA0"                 // U+00A0
#define OGHAM_SPACE "\xE1\x9A\x80"      // U+1680
#define EN_QUAD "\xE2\x80\x80"          // U+2000
#define EM_SPACE "\xE2\x80\x83"         // U+2003
#define ZWSP "\xE2\x80\x8B"             // U+200B, not white space
#define NARROW_NBSP "\xE2\x80\xAF"      // U+202F
#define MATH_SPACE "\xE2\x81\x9F"       // U+205F
#define IDEOGRAPHIC_SPACE "\xE3\x80\x80"  // U+3000
#define KANJI_NAME "\xE5\x90\x8D\xE5\x89\x8D v2"  // U+540D U+524D " v2"

const ShownBox SAVED{"information", "Saved", "Settings saved successfully!"};
const ShownBox RESET{"information", "Reset", "Settings have been reset to default."};
const ShownBox SAVE_ERROR{"error", "Error", "Could not save settings."};
const ShownBox CONFIRM_RESET{"question", "Confirm Reset",
                             "Are you sure you want to reset all file lists to default?\n"
                             "This will overwrite your current saved settings."};

// Lists that differ from the defaults in every category.
const FileLists CUSTOM{.experts = {"Own.ex5"},
                       .indicators = {"Own_Indicator.ex5", "Second.ex5"},
                       .scripts = {},
                       .templates = {"own.tpl"}};

// The lines of a box exactly as the document holds them (toPlainText would turn no-break
// spaces into spaces).
QStringList lines(const QPlainTextEdit* box) {
  QStringList result;
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
    result.push_back(block.text());
  return result;
}

QStringList lines(const std::vector<std::string>& names) {
  QStringList result;
  for (const std::string& name : names) result.push_back(QString::fromStdString(name));
  return result;
}

class SettingsTabTest : public WindowTest {
 protected:
  fs::path config_file() const { return program_dir() / CONFIG_FILENAME; }

  void write_config(const FileLists& lists) { write_bytes(config_file(), serialize_config(lists)); }

  std::array<QPlainTextEdit*, 4> boxes() const {
    return {window->txt_experts, window->txt_indicators, window->txt_scripts, window->txt_templates};
  }

  QPushButton* button(const QString& text) const {
    for (QPushButton* candidate : window->tab_settings->findChildren<QPushButton*>()) {
      if (candidate->text() == text) return candidate;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  void click(const QString& text) const {
    if (QPushButton* target = button(text)) target->click();
  }

  // Shows the window on the File Settings tab with its layout settled.
  void show_settings(QSize size = {600, 850}) {
    window->resize(size);
    window->show();
    window->tabview->setCurrentWidget(window->tab_settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
  }

  // A widget's rectangle in the coordinates of `ancestor`.
  static QRect rect_in(const QWidget* widget, const QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
  }
};

TEST_F(SettingsTabTest, FourLabelledBoxesShowTheLoadedListsOneNamePerLine) {
  write_config(CUSTOM);
  open_window();

  const std::array<const char*, 4> labels{"Expert Advisors List (.ex5)", "Indicators List", "Scripts List",
                                          "Templates List"};
  const std::array<int, 4> heights{60, 100, 80, 80};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(labels[i]);
    const QPlainTextEdit* box = boxes()[i];
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->accessibleName(), labels[i]);
    EXPECT_EQ(box->minimumHeight(), heights[i]);
    EXPECT_EQ(box->maximumHeight(), heights[i]);
    EXPECT_TRUE(window->settings_scroll->widget()->isAncestorOf(box));
  }
  EXPECT_EQ(window->txt_experts->toPlainText(), "Own.ex5");
  EXPECT_EQ(window->txt_indicators->toPlainText(), "Own_Indicator.ex5\nSecond.ex5");  // no line feed after the last
  EXPECT_EQ(window->txt_scripts->toPlainText(), "");
  EXPECT_EQ(window->txt_templates->toPlainText(), "own.tpl");
  EXPECT_EQ(window->txt_indicators->textCursor().position(), 0);
}

TEST_F(SettingsTabTest, MarginsAddUpAndTheButtonRowStaysUnderTheScrollArea) {
  open_window();
  show_settings();
  const QWidget* page = window->tab_settings;
  const QWidget* content = window->settings_scroll->widget();
  QList<QLabel*> labels = content->findChildren<QLabel*>();
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  ASSERT_EQ(labels.size(), 4);

  int expected_label_top = 10;
  for (std::size_t i = 0; i < 4; ++i) {
    const QLabel* label = labels[static_cast<qsizetype>(i)];
    const QPlainTextEdit* box = boxes()[i];
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->geometry(), QRect(QPoint(0, expected_label_top), label->sizeHint()));
    EXPECT_EQ(box->geometry(), QRect(0, label->geometry().bottom() + 1 + 5, content->width(), box->height()));
    expected_label_top = box->geometry().bottom() + 1 + 20;
  }
  EXPECT_GE(content->height(), window->txt_templates->geometry().bottom() + 1 + 5);

  const QRect scroll = rect_in(window->settings_scroll, page);
  EXPECT_EQ(scroll.topLeft(), QPoint(5, 5));
  EXPECT_EQ(scroll.right(), page->width() - 1 - 5);
  QPushButton* save = button("SAVE SETTINGS");
  QPushButton* reset = button("RESET DEFAULTS");
  ASSERT_TRUE(save && reset);
  EXPECT_FALSE(window->settings_scroll->isAncestorOf(save));
  EXPECT_EQ(rect_in(save, page), QRect(10, scroll.bottom() + 1 + 15, page->width() - 20, 40));
  EXPECT_EQ(rect_in(reset, page), QRect(10, rect_in(save, page).bottom() + 1 + 5, page->width() - 20, 30));
  EXPECT_EQ(page->height() - (rect_in(reset, page).bottom() + 1), 10);
}

TEST_F(SettingsTabTest, ShortWindowScrollsTheListsButKeepsBoxesAndButtonsWhole) {
  open_window();
  show_settings({600, 330});
  QScrollBar* scroll_bar = window->settings_scroll->verticalScrollBar();
  ASSERT_GT(scroll_bar->maximum(), 0);
  scroll_bar->setValue(scroll_bar->maximum());
  QCoreApplication::processEvents();

  EXPECT_EQ(window->txt_indicators->height(), 100);
  const QWidget* page = window->tab_settings;
  for (const char* text : {"SAVE SETTINGS", "RESET DEFAULTS"}) {
    QPushButton* target = button(text);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isVisible()) << text;
    EXPECT_TRUE(page->rect().contains(rect_in(target, page))) << text;
  }
  EXPECT_EQ(button("SAVE SETTINGS")->height(), 40);
  EXPECT_EQ(button("RESET DEFAULTS")->height(), 30);
}

TEST_F(SettingsTabTest, CleanListTrimsEachLineAndDropsBlankOnes) {
  open_window();
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{
      {"empty box", "", {}},
      {"blank lines", "\n\nA.ex5\n\n\nB.ex5\n\n", {"A.ex5", "B.ex5"}},
      {"tabs and spaces around names", "\t A.ex5 \t\n   B.ex5", {"A.ex5", "B.ex5"}},
      {"empty last line", "A.ex5\n", {"A.ex5"}},
      {"CR LF line ends", "A.ex5\r\nB.ex5\r\n", {"A.ex5", "B.ex5"}},
      {"inner spaces kept", "  My Expert  v2.ex5 ", {"My Expert  v2.ex5"}},
      {"duplicates kept, order kept", "B.ex5\nA.ex5\nB.ex5", {"B.ex5", "A.ex5", "B.ex5"}},
      {"ideographic and no-break space at the ends", IDEOGRAPHIC_SPACE "A.ex5" NBSP "\n" NBSP IDEOGRAPHIC_SPACE,
       {"A.ex5"}},
      {"no-break space inside kept", "Pro" NBSP "Edition.ex5", {"Pro" NBSP "Edition.ex5"}},
      {"zero width space is no white space", ZWSP "A.ex5" ZWSP, {ZWSP "A.ex5" ZWSP}},
      {"other white space at the ends", EM_SPACE MATH_SPACE "A.ex5" NARROW_NBSP OGHAM_SPACE "\v\f", {"A.ex5"}},
      {"only white space", " \t\n" EN_QUAD "\n" IDEOGRAPHIC_SPACE " ", {}},
      {"non-ASCII names", KANJI_NAME ".ex5", {KANJI_NAME ".ex5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->txt_scripts->setPlainText(QString::fromStdString(c.text));
    EXPECT_EQ(window->get_clean_list(window->txt_scripts), c.names);
  }
}

TEST_F(SettingsTabTest, SaveWritesTheCleanedListsAndLeavesTheBoxesAsTyped) {
  open_window();
  window->txt_experts->setPlainText("  A.ex5\n\nB.ex5  \n");
  window->txt_indicators->setPlainText("\n \n");
  window->txt_scripts->setPlainText("My Script.ex5\r\nMy Script.ex5");
  window->txt_templates->setPlainText("\tT.tpl\t");
  std::array<QString, 4> typed;
  for (std::size_t i = 0; i < 4; ++i) typed[i] = boxes()[i]->toPlainText();

  click("SAVE SETTINGS");

  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
  const FileLists expected{.experts = {"A.ex5", "B.ex5"},
                           .indicators = {},
                           .scripts = {"My Script.ex5", "My Script.ex5"},
                           .templates = {"T.tpl"}};
  EXPECT_EQ(window->config_data, expected);
  EXPECT_EQ(read_bytes(config_file()),
            "{\r\n"
            "    \"experts\": [\r\n        \"A.ex5\",\r\n        \"B.ex5\"\r\n    ],\r\n"
            "    \"indicators\": [],\r\n"
            "    \"scripts\": [\r\n        \"My Script.ex5\",\r\n        \"My Script.ex5\"\r\n    ],\r\n"
            "    \"templates\": [\r\n        \"T.tpl\"\r\n    ]\r\n"
            "}");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(boxes()[i]->toPlainText(), typed[i]) << i;
}

TEST_F(SettingsTabTest, InstallUsesTheSavedListsNotUnsavedText) {
  const FileLists kit{.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};
  write_config(kit);
  add_kit_files({"EA.ex5"});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  open_window();
  window->txt_experts->setPlainText("Unsaved.ex5");  // no such kit file
  window->checkbox_vars.at(0)->setChecked(true);

  window->start_install();

  EXPECT_EQ(window->config_data, kit);
  EXPECT_TRUE(fs::exists(terminal / "MQL5" / "Experts" / "EA.ex5"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "information");
}

// What the file holds, how the box shows it, and what the next save makes of it.
struct LoadedCase {
  const char* name;
  std::string file;
  QStringList experts_lines;
  std::vector<std::string> saved_experts;
};

void PrintTo(const LoadedCase& c, std::ostream* out) { *out << c.name; }

class SettingsTabLoadedFile : public SettingsTabTest, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(SettingsTabLoadedFile, ShowAsLinesAndSaveAsNames) {
  write_bytes(config_file(), GetParam().file);
  open_window();

  EXPECT_EQ(lines(window->txt_experts), GetParam().experts_lines);

  click("SAVE SETTINGS");
  const FileLists expected{.experts = GetParam().saved_experts,
                           .indicators = {"I.ex5"},
                           .scripts = {},
                           .templates = {"t.tpl"}};
  EXPECT_EQ(window->config_data, expected);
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
                   R"({"experts": ["Line\nBreak.ex5"], "indicators": ["I.ex5"], "scripts": [], "templates": ["t.tpl"]})",
                   {"Line", "Break.ex5"},
                   {"Line", "Break.ex5"}},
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
  window->txt_scripts->setPlainText("Unsaved.ex5\n");
  const std::string bytes = read_bytes(config_file());

  dialogs.answer_next(false);
  click("RESET DEFAULTS");

  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{CONFIRM_RESET});
  EXPECT_EQ(window->config_data, CUSTOM);
  EXPECT_EQ(window->txt_scripts->toPlainText(), "Unsaved.ex5\n");
  EXPECT_EQ(window->txt_indicators->toPlainText(), "Own_Indicator.ex5\nSecond.ex5");
  EXPECT_EQ(read_bytes(config_file()), bytes);
}

TEST_F(SettingsTabTest, ResetAnsweredYesPutsTheDefaultsInMemoryBoxesAndFile) {
  write_config(CUSTOM);
  open_window();
  window->txt_scripts->setPlainText("Unsaved.ex5\n");

  dialogs.answer_next(true);
  click("RESET DEFAULTS");

  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{CONFIRM_RESET, RESET}));
  EXPECT_EQ(window->config_data, DEFAULT_CONFIG);
  EXPECT_EQ(read_bytes(config_file()), serialize_config(DEFAULT_CONFIG));
  const std::array<std::size_t, 4> line_counts{2, 5, 1, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines(boxes()[i]), lines(list_of(DEFAULT_CONFIG, ALL_CATEGORIES[i])));
    EXPECT_EQ(lines(boxes()[i]).size(), line_counts[i]);
  }
}

// A window over a configuration file that cannot be written, and one terminal.
class SettingsTabReadOnlyFile : public SettingsTabTest {
 protected:
  void SetUp() override {
    write_config(CUSTOM);
    terminal = add_terminal("T1", "C:\\Brokers\\One");
    open_window();
    set_read_only(config_file(), true);
    bytes = read_bytes(config_file());
  }

  fs::path terminal;
  std::string bytes;
};

TEST_F(SettingsTabReadOnlyFile, FailedSaveReportsAnErrorAndTheNewListsAreInUse) {
  window->txt_experts->setPlainText("New.ex5");
  for (QPlainTextEdit* box : {window->txt_indicators, window->txt_scripts, window->txt_templates}) box->clear();

  click("SAVE SETTINGS");

  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVE_ERROR});
  EXPECT_FALSE(diagnostics.str().empty());
  EXPECT_EQ(read_bytes(config_file()), bytes);
  const FileLists saved{.experts = {"New.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};
  EXPECT_EQ(window->config_data, saved);
  EXPECT_EQ(window->txt_experts->toPlainText(), "New.ex5");

  // The old lists' kit files do not exist: only the new lists let the install through.
  add_kit_files({"New.ex5"});
  window->checkbox_vars.at(0)->setChecked(true);
  window->start_install();
  EXPECT_TRUE(fs::exists(terminal / "MQL5" / "Experts" / "New.ex5"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "information");
}

TEST_F(SettingsTabReadOnlyFile, FailedResetReportsAnErrorButMemoryAndBoxesHoldTheDefaults) {
  dialogs.answer_next(true);
  click("RESET DEFAULTS");

  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{CONFIRM_RESET, SAVE_ERROR}));
  EXPECT_FALSE(diagnostics.str().empty());
  EXPECT_EQ(read_bytes(config_file()), bytes);
  EXPECT_EQ(window->config_data, DEFAULT_CONFIG);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(lines(boxes()[i]), lines(list_of(DEFAULT_CONFIG, ALL_CATEGORIES[i]))) << i;

  // The next start shows what the file kept.
  open_window();
  EXPECT_EQ(window->config_data, CUSTOM);
  EXPECT_EQ(window->txt_experts->toPlainText(), "Own.ex5");
}

}  // namespace
}  // namespace installer::test
