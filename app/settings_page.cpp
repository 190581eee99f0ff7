#include "app/settings_page.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtGlobal>
#include <algorithm>

#include "app/application_selection.h"
#include "app/list_editor.h"
#include "app/qt_text.h"
#include "app/text_box_menu.h"
#include "app/theme.h"
#include "base/text.h"

namespace installer {

namespace {

// Spacing between neighbours is the sum of their outer margins.
constexpr int SCROLL_MARGIN = 5;
constexpr int BOX_VERTICAL = 5;
constexpr int ROW_MARGIN = 10;
constexpr int SCROLL_TO_BUTTON_ROW = SCROLL_MARGIN + ROW_MARGIN;
constexpr int SAVE_TO_RESET = 5 + 0;
constexpr int RUNNING_TO_SAVE = 6;
constexpr int SAVE_HEIGHT = 40;
constexpr int RESET_HEIGHT = 30;
constexpr int UNSAVED_SPACING = 10;

// One list editor: its label, object name, height, the label's margin above, its list.
struct EditorRow {
  const char* label;
  const char* name;
  int height;
  int margin_above;
  Category category;
};

// In the order the editors are built, saved and reset: the order of the categories.
constexpr std::array<EditorRow, 4> EDITOR_ROWS{{
    {QT_TRANSLATE_NOOP("installer::SettingsPage", "Expert Advisors List (.ex5)"), "txt_experts", 60, 10,
     Category::Experts},
    {QT_TRANSLATE_NOOP("installer::SettingsPage", "Indicators List"), "txt_indicators", 100, 15, Category::Indicators},
    {QT_TRANSLATE_NOOP("installer::SettingsPage", "Scripts List"), "txt_scripts", 80, 15, Category::Scripts},
    {QT_TRANSLATE_NOOP("installer::SettingsPage", "Templates List"), "txt_templates", 80, 15, Category::Templates},
}};

QLabel* make_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

void fill_box(QPlainTextEdit* box, const std::vector<std::string>& names) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names) lines.push_back(to_qstring(name));
  // Replaces the whole text; the box shows its first line with the cursor at the start.
  box->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace

SettingsPage::SettingsPage(const FileLists& lists, QWidget* window, QWidget* parent)
    : QWidget(parent), selection_(new ApplicationSelection(this)), saved_lists_(lists) {
  auto* page_layout = new QVBoxLayout(this);
  // The scroll area's margins; the button row adds its own on top of them.
  page_layout->setContentsMargins(SCROLL_MARGIN, SCROLL_MARGIN, SCROLL_MARGIN, ROW_MARGIN);
  page_layout->setSpacing(0);

  // Only the scroll area grows and shrinks with the window.
  auto* scroll = new QScrollArea(this);
  scroll_ = scroll;
  scroll->setObjectName(QStringLiteral("settings_scroll"));
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from box to box, not to the area around them
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->viewport()->setAutoFillBackground(false);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("settingsContent"));
  auto* content_layout = new QVBoxLayout(content);
  content_layout->setContentsMargins(0, 0, 0, 0);
  content_layout->setSpacing(0);

  int space_before_label = 0;  // the previous box's margin below
  for (std::size_t i = 0; i < EDITOR_ROWS.size(); ++i) {
    const EditorRow& row = EDITOR_ROWS[i];
    const QString label_text = tr(row.label);
    content_layout->addSpacing(space_before_label + row.margin_above);
    content_layout->addWidget(make_label(label_text, content), 0, Qt::AlignLeft);
    content_layout->addSpacing(BOX_VERTICAL);

    auto* box = new ListEditor(content);
    box->setObjectName(QString::fromUtf8(row.name));
    box->setAccessibleName(label_text);
    box->setFixedHeight(row.height);
    content_layout->addWidget(box);
    boxes_[i] = box;
    auto* outside = new QLabel(content);
    outside->setObjectName(QString::fromUtf8(row.name) + QStringLiteral("_outside_signed_kit"));
    outside->setWordWrap(true);
    outside->hide();
    content_layout->addWidget(outside, 0, Qt::AlignLeft);
    outside_lines_[i] = outside;

    fill_box(box, list_of(lists, row.category));
    box->installEventFilter(this);  // brings the box into view when it gets the focus
    connect(box, &QPlainTextEdit::textChanged, this, &SettingsPage::update_unsaved_mark);
    new TextBoxMenu(box, *selection_, window);
    space_before_label = BOX_VERTICAL;
  }
  content_layout->addSpacing(space_before_label);
  content_layout->addStretch(1);
  scroll->setWidget(content);
  content->setAutoFillBackground(false);  // setWidget turns it on; the page shows through
  page_layout->addWidget(scroll, 1);

  // The commands sit under the scroll area, visible however far it is scrolled.
  page_layout->addSpacing(SCROLL_TO_BUTTON_ROW);
  auto* button_row = new QWidget(this);
  button_row->setObjectName(QStringLiteral("buttonRow"));
  auto* row_layout = new QVBoxLayout(button_row);
  // The row's side margins are measured from the page, like the scroll area's.
  row_layout->setContentsMargins(ROW_MARGIN - SCROLL_MARGIN, 0, ROW_MARGIN - SCROLL_MARGIN, 0);
  row_layout->setSpacing(0);
  // While an install or uninstall runs the buttons are off; this says why.
  running_label_ = new QLabel(tr("A command is running"), button_row);
  running_label_->setObjectName(QStringLiteral("lbl_command_running"));
  running_label_->setAlignment(Qt::AlignHCenter);
  running_label_->setContentsMargins(0, 0, 0, RUNNING_TO_SAVE);
  QFont running_font = running_label_->font();
  running_font.setBold(true);
  running_label_->setFont(running_font);
  running_label_->hide();
  row_layout->addWidget(running_label_);
  auto* save_button = make_button(tr("SAVE SETTINGS"), "btn_save", button_row);
  save_button_ = save_button;
  save_button->setFixedHeight(SAVE_HEIGHT);
  set_button_colours(save_button, QColor(0x27, 0xae, 0x60), QColor(0x2e, 0xcc, 0x71));
  // Edits count only once saved; the mark beside the button says when some are not.
  unsaved_label_ = new QLabel(tr("Unsaved changes"), button_row);
  unsaved_label_->setObjectName(QStringLiteral("lbl_unsaved"));
  QFont unsaved_font = unsaved_label_->font();
  unsaved_font.setBold(true);
  unsaved_label_->setFont(unsaved_font);
  unsaved_label_->hide();
  auto* save_line = new QHBoxLayout;
  save_line->setSpacing(UNSAVED_SPACING);
  save_line->addWidget(save_button, 1);
  save_line->addWidget(unsaved_label_);
  row_layout->addLayout(save_line);
  row_layout->addSpacing(SAVE_TO_RESET);
  auto* reset_button = make_button(tr("RESET DEFAULTS"), "btn_reset", button_row);
  reset_button_ = reset_button;
  reset_button->setFixedHeight(RESET_HEIGHT);
  set_button_colours(reset_button, QColor(0xc0, 0x39, 0x2b), QColor(0xe7, 0x4c, 0x3c));
  row_layout->addWidget(reset_button);
  page_layout->addWidget(button_row);

  connect(save_button, &QPushButton::clicked, this, &SettingsPage::save_requested);
  connect(reset_button, &QPushButton::clicked, this, &SettingsPage::reset_requested);
}

void SettingsPage::set_commands_enabled(bool enabled) {
  save_button_->setEnabled(enabled);
  reset_button_->setEnabled(enabled);
  running_label_->setVisible(!enabled);
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
  // Qt scrolls a child into view only when Tab moves forwards inside the scroll area; a box
  // reached by Shift+Tab from the buttons, or clicked half hidden, is brought in here.
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QWidget*>(watched)) {
      // The whole box when it fits, else as much around its middle as the area shows.
      const QPoint middle = box->mapTo(scroll_->widget(), box->rect().center());
      scroll_->ensureVisible(middle.x(), middle.y(), 0, std::min(box->height(), scroll_->viewport()->height()) / 2);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SettingsPage::set_entries_outside_signed_kit(const std::vector<std::pair<Category, std::string>>& outside) {
  for (std::size_t i = 0; i < EDITOR_ROWS.size(); ++i) {
    QStringList names;
    for (const auto& [category, entry] : outside)
      if (category == EDITOR_ROWS[i].category) names << to_qstring(entry);
    //: Under a File Settings box: its entries that are not in the kit Vormalin signed.
    outside_lines_[i]->setText(names.isEmpty() ? QString() : tr("Not in the kit Vormalin signed: %1").arg(names.join(QStringLiteral(", "))));
    outside_lines_[i]->setVisible(!names.isEmpty());
  }
}

std::vector<std::string> SettingsPage::get_clean_list(const QPlainTextEdit* box) {
  // The raw text, not toPlainText(), which turns no-break spaces inside names into spaces.
  // Every break the box shows is a line break here: paragraphs, and U+2028 (a name holding
  // one shows on two lines, so it saves as two names).
  QString text = box->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return clean_lines(to_utf8(text));
}

FileLists SettingsPage::cleaned_lists() const {
  FileLists lists;
  for (std::size_t i = 0; i < EDITOR_ROWS.size(); ++i)
    list_of(lists, EDITOR_ROWS[i].category) = get_clean_list(boxes_[i]);
  return lists;
}

void SettingsPage::show_lists(const FileLists& lists) {
  for (std::size_t i = 0; i < EDITOR_ROWS.size(); ++i) fill_box(boxes_[i], list_of(lists, EDITOR_ROWS[i].category));
}

void SettingsPage::set_saved_lists(const FileLists& lists) {
  saved_lists_ = lists;
  update_unsaved_mark();
}

void SettingsPage::update_unsaved_mark() {
  // Compared as a save would write them: a blank line or a trailing space changes nothing.
  unsaved_label_->setVisible(cleaned_lists() != saved_lists_);
}

}  // namespace installer
