// The File Settings tab: the four list editors and SAVE SETTINGS / RESET DEFAULTS.

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>

#include "app/dialogs.h"
#include "app/modern_installer_app.h"
#include "app/theme.h"
#include "config/config_store.h"
#include "config/text.h"

namespace installer {

namespace {

// Spacing between neighbours is the sum of their outer margins.
constexpr int SCROLL_MARGIN = 5;
constexpr int BOX_VERTICAL = 5;
constexpr int ROW_MARGIN = 10;
constexpr int SCROLL_TO_BUTTON_ROW = SCROLL_MARGIN + ROW_MARGIN;
constexpr int SAVE_TO_RESET = 5 + 0;
constexpr int SAVE_HEIGHT = 40;
constexpr int RESET_HEIGHT = 30;

// One list editor: label, box, the box's height and the label's margin above.
struct ListEditor {
  const char* label;
  QPlainTextEdit* ModernInstallerApp::*box;
  const char* name;
  int height;
  int margin_above;
  Category category;
};

// In the order the editors are built, saved and reset.
constexpr std::array<ListEditor, 4> LIST_EDITORS{{
    {"Expert Advisors List (.ex5)", &ModernInstallerApp::txt_experts, "txt_experts", 60, 10, Category::Experts},
    {"Indicators List", &ModernInstallerApp::txt_indicators, "txt_indicators", 100, 15, Category::Indicators},
    {"Scripts List", &ModernInstallerApp::txt_scripts, "txt_scripts", 80, 15, Category::Scripts},
    {"Templates List", &ModernInstallerApp::txt_templates, "txt_templates", 80, 15, Category::Templates},
}};

QLabel* make_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

void ModernInstallerApp::setup_settings_tab() {
  auto* page_layout = new QVBoxLayout(tab_settings);
  // The scroll area's margins; the button row adds its own on top of them.
  page_layout->setContentsMargins(SCROLL_MARGIN, SCROLL_MARGIN, SCROLL_MARGIN, ROW_MARGIN);
  page_layout->setSpacing(0);

  // Only the scroll area grows and shrinks with the window.
  settings_scroll = new QScrollArea(tab_settings);
  settings_scroll->setWidgetResizable(true);
  settings_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  settings_scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(settings_scroll);
  content->setObjectName(QStringLiteral("settingsContent"));
  auto* content_layout = new QVBoxLayout(content);
  content_layout->setContentsMargins(0, 0, 0, 0);
  content_layout->setSpacing(0);

  int space_before_label = 0;  // the previous box's margin below
  for (const ListEditor& editor : LIST_EDITORS) {
    const QString label_text = QString::fromUtf8(editor.label);
    content_layout->addSpacing(space_before_label + editor.margin_above);
    content_layout->addWidget(make_label(label_text, content), 0, Qt::AlignLeft);
    content_layout->addSpacing(BOX_VERTICAL);

    auto* box = new QPlainTextEdit(content);
    box->setObjectName(QString::fromUtf8(editor.name));
    box->setAccessibleName(label_text);
    box->setFixedHeight(editor.height);
    box->setTabChangesFocus(true);  // names hold no tabs; Tab moves on, as keyboard users expect
    content_layout->addWidget(box);
    this->*editor.box = box;

    fill_box(box, list_of(config_data, editor.category));
    create_context_menu(box);
    space_before_label = BOX_VERTICAL;
  }
  content_layout->addSpacing(space_before_label);
  content_layout->addStretch(1);
  settings_scroll->setWidget(content);
  page_layout->addWidget(settings_scroll, 1);

  // The commands sit under the scroll area, visible however far it is scrolled.
  page_layout->addSpacing(SCROLL_TO_BUTTON_ROW);
  auto* button_row = new QFrame(tab_settings);
  button_row->setObjectName(QStringLiteral("buttonRow"));
  auto* row_layout = new QVBoxLayout(button_row);
  // The row's side margins are measured from the page, like the scroll area's.
  row_layout->setContentsMargins(ROW_MARGIN - SCROLL_MARGIN, 0, ROW_MARGIN - SCROLL_MARGIN, 0);
  row_layout->setSpacing(0);

  auto* save_button = make_button(QStringLiteral("SAVE SETTINGS"), button_row);
  save_button->setFixedHeight(SAVE_HEIGHT);
  set_button_colours(save_button, QStringLiteral("#27ae60"), QStringLiteral("#2ecc71"));
  row_layout->addWidget(save_button);
  row_layout->addSpacing(SAVE_TO_RESET);
  auto* reset_button = make_button(QStringLiteral("RESET DEFAULTS"), button_row);
  reset_button->setFixedHeight(RESET_HEIGHT);
  set_button_colours(reset_button, QStringLiteral("#c0392b"), QStringLiteral("#e74c3c"));
  row_layout->addWidget(reset_button);
  page_layout->addWidget(button_row);

  connect(save_button, &QPushButton::clicked, this, &ModernInstallerApp::save_settings_ui);
  connect(reset_button, &QPushButton::clicked, this, &ModernInstallerApp::reset_to_default);
}

std::vector<std::string> ModernInstallerApp::get_clean_list(const QPlainTextEdit* box) const {
  // The raw text, not toPlainText(), which turns no-break spaces inside names into spaces.
  // Lines of the box are paragraphs; each paragraph break reads as a line feed.
  QString text = box->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return clean_lines(text.toStdString());
}

void ModernInstallerApp::fill_box(QPlainTextEdit* box, const std::vector<std::string>& names) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names) lines.push_back(QString::fromStdString(name));
  // Replaces the whole text; the box shows its first line with the cursor at the start.
  box->setPlainText(lines.join(QLatin1Char('\n')));
}

void ModernInstallerApp::save_settings_ui() {
  FileLists lists;
  for (const ListEditor& editor : LIST_EDITORS) list_of(lists, editor.category) = get_clean_list(this->*editor.box);
  // The new lists are in use from here on, also when the file cannot take them.
  config_data = std::move(lists);
  if (save_config(context_.program_dir, config_data, *context_.diagnostics)) {
    dialogs_.information(this, QStringLiteral("Saved"), QStringLiteral("Settings saved successfully!"));
  } else {
    dialogs_.error(this, QStringLiteral("Error"), QStringLiteral("Could not save settings."));
  }
}

void ModernInstallerApp::reset_to_default() {
  if (!dialogs_.ask_yes_no(this, QStringLiteral("Confirm Reset"),
                           QStringLiteral("Are you sure you want to reset all file lists to default?\n"
                                          "This will overwrite your current saved settings."))) {
    return;
  }
  config_data = DEFAULT_CONFIG;
  for (const ListEditor& editor : LIST_EDITORS) fill_box(this->*editor.box, list_of(config_data, editor.category));
  // Memory and boxes hold the defaults either way; the box tells whether the file does too.
  if (save_config(context_.program_dir, config_data, *context_.diagnostics)) {
    dialogs_.information(this, QStringLiteral("Reset"), QStringLiteral("Settings have been reset to default."));
  } else {
    dialogs_.error(this, QStringLiteral("Error"), QStringLiteral("Could not save settings."));
  }
}

}  // namespace installer
