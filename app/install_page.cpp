#include "app/install_page.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/progress_view.h"
#include "app/qt_text.h"
#include "app/rounded_panel.h"
#include "app/terminal_list_view.h"
#include "app/theme.h"
#include "app/translation.h"

namespace installer {

namespace {

// Spacing between neighbours is the sum of their outer margins.
constexpr int PAGE_SIDE_MARGIN = 10;
constexpr int HEADING_TOP = 10;
// Each sum is the upper neighbour's margin plus the lower one's: here 5 + 10 puts 15 px between
// heading and list. The column's own spacing is 0, so these values are the whole gap.
constexpr int HEADING_TO_LIST = 5 + 10;
constexpr int LIST_TO_BUTTON_ROW = 10 + 10;
constexpr int LIST_TO_PROGRESS = 10;
constexpr int BUTTON_ROW_TO_INSTALL = 10 + 5;
constexpr int INSTALL_TO_UNINSTALL = 5 + 0;
constexpr int UNINSTALL_BOTTOM = 10;
constexpr int NOTICE_TOP = 20;
constexpr int SMALL_BUTTON_WIDTH = 100;
constexpr int SMALL_BUTTON_HEIGHT = 28;
// Used once at each end of the row and twice between buttons: the first button starts 10 + 5 = 15
// px from the page edge, and the next follows after 2 * 5 = 10 px.
constexpr int SMALL_BUTTON_SIDE = 5;
constexpr int INSTALL_HEIGHT = 45;
constexpr int UNINSTALL_HEIGHT = 35;

// Changes a copy of the label's font and sets it back, so the family stays as it was. The size is
// in pixels, like the spacing constants.
QLabel* make_heading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  QFont font = heading->font();
  font.setPixelSize(20);
  font.setBold(true);
  heading->setFont(font);
  return heading;
}

}  // namespace

InstallPage::InstallPage(std::vector<TerminalInfo> terminals, QWidget* parent)
    : QWidget(parent), model_(new TerminalListModel(std::move(terminals), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(PAGE_SIDE_MARGIN, HEADING_TOP, PAGE_SIDE_MARGIN, UNINSTALL_BOTTOM);
  layout->setSpacing(0);
  layout->addWidget(make_heading(tr("Select Brokers"), this), 0, Qt::AlignHCenter);
  layout->addSpacing(HEADING_TO_LIST);

  // The captioned list area; only it grows and shrinks with the window.
  auto* list_frame = new RoundedPanel(theme_colours().caption, this);
  list_frame->setObjectName(QStringLiteral("scroll_frame"));
  auto* frame_layout = new QVBoxLayout(list_frame);
  frame_layout->setContentsMargins(0, 4, 0, 4);
  frame_layout->setSpacing(0);
  auto* caption = new QLabel(tr("MT5 Terminals"), list_frame);
  caption->setObjectName(QStringLiteral("scrollCaption"));
  caption->setContentsMargins(2, 2, 2, 2);
  frame_layout->addWidget(caption, 0, Qt::AlignHCenter);
  // An empty list shows, instead of the rows, where the scan looked and how to add a folder.
  empty_notice_ = new QWidget(list_frame);
  empty_notice_->setObjectName(QStringLiteral("emptyListNotice"));
  auto* notice_layout = new QVBoxLayout(empty_notice_);
  notice_layout->setContentsMargins(PAGE_SIDE_MARGIN, NOTICE_TOP, PAGE_SIDE_MARGIN, 0);
  auto* notice = new QLabel(tr("No MT5 Terminals found."), empty_notice_);
  notice->setObjectName(QStringLiteral("noTerminalsNotice"));
  set_text_colour(notice, QColor(0xff, 0x00, 0x00));
  notice_layout->addWidget(notice, 0, Qt::AlignHCenter);
  where_notice_ = new QLabel(empty_notice_);
  where_notice_->setObjectName(QStringLiteral("noTerminalsWhere"));
  where_notice_->setWordWrap(true);
  notice_layout->addWidget(where_notice_);
  notice_layout->addStretch(1);
  frame_layout->addWidget(empty_notice_, 1);
  list_ = new TerminalListView(model_, list_frame);
  list_->setObjectName(QStringLiteral("terminal_list"));
  frame_layout->addWidget(list_, 1);
  connect(list_, &TerminalListView::remove_requested, this, &InstallPage::remove_requested);
  connect(list_, &TerminalListView::refresh_requested, this, &InstallPage::refresh_requested);
  show_list_or_notice();
  layout->addWidget(list_frame, 1);
  kit_line_ = new QLabel(this);
  kit_line_->setObjectName(QStringLiteral("kit_signature_line"));
  kit_line_->setAlignment(Qt::AlignHCenter);
  kit_line_->setWordWrap(true);
  kit_line_->hide();
  layout->addWidget(kit_line_);

  // Shown only while a command runs; the list gives up the height it takes.
  progress_view_ = new ProgressView(this);
  progress_view_->setObjectName(QStringLiteral("progress_view"));
  progress_view_->setContentsMargins(0, LIST_TO_PROGRESS, 0, 0);
  layout->addWidget(progress_view_);

  layout->addSpacing(LIST_TO_BUTTON_ROW);
  auto* button_row = button_row_ = new QWidget(this);
  button_row->setObjectName(QStringLiteral("buttonRow"));
  auto* row_layout = new QHBoxLayout(button_row);
  row_layout->setContentsMargins(SMALL_BUTTON_SIDE, 0, SMALL_BUTTON_SIDE, 0);
  row_layout->setSpacing(2 * SMALL_BUTTON_SIDE);
  // 100 px wide, or as wide as a longer translation needs.
  auto* select_button = make_button(tr("Select All"), "btn_select_all", button_row);
  fit_button_width(select_button, SMALL_BUTTON_WIDTH);
  select_button->setFixedHeight(SMALL_BUTTON_HEIGHT);
  auto* clear_button = make_button(tr("Clear All"), "btn_clear_all", button_row);
  fit_button_width(clear_button, SMALL_BUTTON_WIDTH);
  clear_button->setFixedHeight(SMALL_BUTTON_HEIGHT);
  // The gray fill is the program's own; the hover colour stays the theme's.
  set_button_colours(clear_button, QColor(0xbe, 0xbe, 0xbe), theme_colours().accent_hover, QColor(0x1a, 0x1a, 0x1a));
  auto* add_button = make_button(tr("Add Folder\u2026"), "btn_add_folder", button_row);
  add_button->setFixedHeight(SMALL_BUTTON_HEIGHT);
  add_button->setMinimumWidth(SMALL_BUTTON_WIDTH);
  row_layout->addWidget(select_button);
  row_layout->addWidget(clear_button);
  row_layout->addWidget(add_button);
  row_layout->addStretch(1);
  connect(add_button, &QPushButton::clicked, this, &InstallPage::add_folder_requested);
  layout->addWidget(button_row);
  connect(select_button, &QPushButton::clicked, this, &InstallPage::select_all);
  connect(clear_button, &QPushButton::clicked, this, &InstallPage::deselect_all);

  layout->addSpacing(BUTTON_ROW_TO_INSTALL);
  auto* install_button = make_button(tr("INSTALL FILES"), "btn_install", this);
  install_button_ = install_button;
  install_button->setFixedHeight(INSTALL_HEIGHT);
  QFont bold = install_button->font();
  bold.setBold(true);
  install_button->setFont(bold);
  layout->addWidget(install_button);
  connect(install_button, &QPushButton::clicked, this, &InstallPage::install_requested);

  layout->addSpacing(INSTALL_TO_UNINSTALL);
  auto* uninstall_button = make_button(tr("UNINSTALL FILES"), "btn_uninstall", this);
  uninstall_button_ = uninstall_button;
  uninstall_button->setFixedHeight(UNINSTALL_HEIGHT);
  set_button_colours(uninstall_button, QColor(0xe7, 0x4c, 0x3c), QColor(0xc0, 0x39, 0x2b));
  layout->addWidget(uninstall_button);
  connect(uninstall_button, &QPushButton::clicked, this, &InstallPage::uninstall_requested);
}

void InstallPage::set_kit_line(const QString& text) {
  kit_line_->setText(text);
  kit_line_->setVisible(!text.isEmpty());
}

// Disabling a widget disables its children too, so the row stands for its three buttons. The cast
// gives the braced list a single element type, without which the loop would not compile. The
// notice and the progress view are left out and keep their state.
void InstallPage::set_commands_enabled(bool enabled) {
  for (QWidget* widget : {static_cast<QWidget*>(list_), button_row_, install_button_, uninstall_button_})
    widget->setEnabled(enabled);
}

void InstallPage::show_list_or_notice() {
  const bool empty = model_->rowCount() == 0;
  // Selectable once it shows: a selectable label lays its text out as a document of its own,
  // which a notice hidden behind a list of terminals has no need of.
  if (empty) where_notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  empty_notice_->setVisible(empty);
  list_->setVisible(!empty);
}

// Replaces the whole text on each call. Locations A and B give "Looked in:", A and B on lines of
// their own, then a blank line and the hint; with no locations the hint follows the first line
// directly. It may be called while the list has rows, as the text then waits in the hidden notice.
void InstallPage::set_searched_locations(const std::vector<std::string>& locations) {
  QString text = tr("Looked in:");
  for (const std::string& location : locations) text += QLatin1Char('\n') + isolated_path(to_qstring(location));
  text += QStringLiteral("\n\n") + tr("If a terminal is kept elsewhere, add its folder with “Add Folder…”.");
  where_notice_->setText(text);
}

const std::vector<TerminalInfo>& InstallPage::terminals() const { return model_->terminals(); }

void InstallPage::add_terminal(TerminalInfo terminal) {
  model_->add_terminal(terminal);
  show_list_or_notice();
  list_->scrollToBottom();
  emit terminal_added(terminal);
}

// Later rows move up by one: after row 2 goes, the former row 3 is row 2, so a row number kept
// from before no longer fits. Removing the last remaining row brings the notice back.
void InstallPage::remove_terminal(int row) {
  model_->remove_row(row);
  show_list_or_notice();
}

void InstallPage::select_all() { model_->set_all_checked(true); }

void InstallPage::deselect_all() { model_->set_all_checked(false); }

// Returned by value, so ticks changed afterwards do not alter a list already handed out.
std::vector<TerminalInfo> InstallPage::get_selected_terminals() const { return model_->checked_terminals(); }

void InstallPage::set_statuses(const std::vector<std::pair<std::string, TerminalListModel::RowStatus>>& statuses) {
  model_->set_statuses(statuses);
}

}  // namespace installer
