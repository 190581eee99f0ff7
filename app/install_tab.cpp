// The Installation tab: the terminal list with one check box per terminal, and the commands.

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modern_installer_app.h"
#include "app/theme.h"
#include "terminals/discovery.h"

namespace installer {

namespace {

// Spacing between neighbours is the sum of their outer margins.
constexpr int PAGE_SIDE_MARGIN = 10;
constexpr int HEADING_TOP = 10;
// Written as upper margin plus lower margin, 5 + 10 = 15 px here, and added as a spacer in a
// column whose own spacing is 0.
constexpr int HEADING_TO_LIST = 5 + 10;
constexpr int LIST_TO_BUTTON_ROW = 10 + 10;
constexpr int BUTTON_ROW_TO_INSTALL = 10 + 5;
constexpr int INSTALL_TO_UNINSTALL = 5 + 0;
constexpr int UNINSTALL_BOTTOM = 10;
constexpr int CHECKBOX_SIDE = 10;
// Doubled between two boxes, 2 * 5 = 10 px, and used once above the first and below the last.
constexpr int CHECKBOX_VERTICAL = 5;
constexpr int NOTICE_VERTICAL = 20;
constexpr int SMALL_BUTTON_WIDTH = 100;
constexpr int SMALL_BUTTON_HEIGHT = 28;
constexpr int SMALL_BUTTON_SIDE = 5;
constexpr int INSTALL_HEIGHT = 45;
constexpr int UNINSTALL_HEIGHT = 35;

// Check box texts show '&' literally instead of taking it as a keyboard mnemonic.
QString literal_text(const std::string& utf8) {
  // "A&B" becomes "A&&B", which the check box draws as "A&B". Left single, the '&' would vanish
  // and make B a shortcut key.
  QString text = QString::fromStdString(utf8);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

// Alters a copy of the label's font, so the family is kept while size and weight change.
QLabel* make_heading(QWidget* parent) {
  auto* heading = new QLabel(QStringLiteral("Select Brokers"), parent);
  QFont font = heading->font();
  font.setPixelSize(20);
  font.setBold(true);
  heading->setFont(font);
  return heading;
}

}  // namespace

// Fills tab_install from top to bottom, scanning for terminals on the way. It needs tab_install to
// exist and is meant to run once, as a widget takes just one layout. It also sets `terminals` and
// `checkbox_vars`, which the selection methods below depend on.
void ModernInstallerApp::setup_install_tab() {
  auto* layout = new QVBoxLayout(tab_install);
  layout->setContentsMargins(PAGE_SIDE_MARGIN, HEADING_TOP, PAGE_SIDE_MARGIN, UNINSTALL_BOTTOM);
  layout->setSpacing(0);

  layout->addWidget(make_heading(tab_install), 0, Qt::AlignHCenter);
  layout->addSpacing(HEADING_TO_LIST);

  // The captioned list area; only it grows and shrinks with the window.
  scroll_frame = new QFrame(tab_install);
  scroll_frame->setObjectName(QStringLiteral("scrollFrame"));
  auto* frame_layout = new QVBoxLayout(scroll_frame);
  frame_layout->setContentsMargins(0, 4, 0, 4);
  frame_layout->setSpacing(0);
  auto* caption = new QLabel(QStringLiteral("MT5 Terminals"), scroll_frame);
  caption->setObjectName(QStringLiteral("scrollCaption"));
  frame_layout->addWidget(caption, 0, Qt::AlignHCenter);
  auto* scroll_area = new QScrollArea(scroll_frame);
  // The content follows the width of the view, and taller content scrolls. With the horizontal bar
  // off, a name too long for the view is cut at the edge.
  scroll_area->setWidgetResizable(true);
  scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_area->setFrameShape(QFrame::NoFrame);
  // Filled before it joins the window (setWidget below): each new check box then looks up
  // its style sheet rules along a short parent chain rather than through the whole window.
  auto* content = new QWidget();
  // The content has no parent yet; setWidget() below hands it to the scroll area, which then owns
  // it along with its boxes.
  content->setObjectName(QStringLiteral("scrollContent"));
  auto* list_layout = new QVBoxLayout(content);
  list_layout->setContentsMargins(CHECKBOX_SIDE, CHECKBOX_VERTICAL, CHECKBOX_SIDE, CHECKBOX_VERTICAL);
  list_layout->setSpacing(2 * CHECKBOX_VERTICAL);
  frame_layout->addWidget(scroll_area, 1);
  layout->addWidget(scroll_frame, 1);

  // The only scan of the run: the list is fixed until the next start.
  terminals = get_mt5_folders(context_.environment);
  // Box i must stand for terminals[i], so both lists are filled together and in the same order.
  // When the scan finds nothing this one stays empty, and the selection methods simply have
  // nothing to go through.
  checkbox_vars.clear();
  if (terminals.empty()) {
    auto* notice = new QLabel(QStringLiteral("No MT5 Terminals found."), content);
    notice->setObjectName(QStringLiteral("noTerminalsNotice"));
    set_text_colour(notice, QStringLiteral("#ff0000"));
    // The content's top margin already gives 5 px, so 20 - 5 = 15 px more puts the notice 20 px
    // below the top.
    list_layout->addSpacing(NOTICE_VERTICAL - CHECKBOX_VERTICAL);
    list_layout->addWidget(notice, 0, Qt::AlignHCenter);
  } else {
    checkbox_vars.reserve(terminals.size());
    for (const TerminalInfo& terminal : terminals) {
      auto* box = new QCheckBox(literal_text(terminal.name), content);
      // The accessible name is not parsed for mnemonics, so it takes the plain name; the doubled
      // '&' would be read out as written.
      box->setAccessibleName(QString::fromStdString(terminal.name));
      box->setChecked(false);
      // Left-aligned, a box is only as wide as its text needs, so a click in the empty space
      // beside it does not change the tick.
      list_layout->addWidget(box, 0, Qt::AlignLeft);
      // A plain pointer for lookup; the box itself belongs to `content`.
      checkbox_vars.push_back(box);
    }
  }
  // Takes the height left over, so a short list stays at the top instead of spreading out.
  list_layout->addStretch(1);
  // Comes last, once the layout and its rows are in place: a layout added after setWidget() would
  // leave the content invisible.
  scroll_area->setWidget(content);

  layout->addSpacing(LIST_TO_BUTTON_ROW);
  auto* button_row = new QFrame(tab_install);
  button_row->setObjectName(QStringLiteral("buttonRow"));
  auto* row_layout = new QHBoxLayout(button_row);
  row_layout->setContentsMargins(SMALL_BUTTON_SIDE, 0, SMALL_BUTTON_SIDE, 0);
  row_layout->setSpacing(2 * SMALL_BUTTON_SIDE);
  auto* select_button = make_button(QStringLiteral("Select All"), button_row);
  select_button->setFixedSize(SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  auto* clear_button = make_button(QStringLiteral("Clear All"), button_row);
  clear_button->setFixedSize(SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  clear_button->setObjectName(QStringLiteral("clearAllButton"));
  // The gray fill is the program's own; the hover colour stays the theme's.
  clear_button->setStyleSheet(QStringLiteral("QPushButton:!hover { background: #bebebe; color: #1a1a1a; }"));
  row_layout->addWidget(select_button);
  // Both buttons have a fixed size, so the stretch after them takes the rest of the row.
  row_layout->addWidget(clear_button);
  row_layout->addStretch(1);
  layout->addWidget(button_row);
  connect(select_button, &QPushButton::clicked, this, &ModernInstallerApp::select_all);
  connect(clear_button, &QPushButton::clicked, this, &ModernInstallerApp::deselect_all);

  layout->addSpacing(BUTTON_ROW_TO_INSTALL);
  auto* install_button = make_button(QStringLiteral("INSTALL FILES"), tab_install);
  install_button->setFixedHeight(INSTALL_HEIGHT);
  // Taken from the button's own font, so that only the weight differs.
  QFont bold = install_button->font();
  bold.setBold(true);
  install_button->setFont(bold);
  layout->addWidget(install_button);
  connect(install_button, &QPushButton::clicked, this, &ModernInstallerApp::start_install);

  layout->addSpacing(INSTALL_TO_UNINSTALL);
  auto* uninstall_button = make_button(QStringLiteral("UNINSTALL FILES"), tab_install);
  uninstall_button->setFixedHeight(UNINSTALL_HEIGHT);
  set_button_colours(uninstall_button, QStringLiteral("#e74c3c"), QStringLiteral("#c0392b"));
  layout->addWidget(uninstall_button);
  connect(uninstall_button, &QPushButton::clicked, this, &ModernInstallerApp::start_delete);
}

// Works on the boxes alone; they are the sole record of what is selected, and `terminals` is not
// touched.
void ModernInstallerApp::select_all() {
  for (QCheckBox* box : checkbox_vars) box->setChecked(true);
}

void ModernInstallerApp::deselect_all() {
  for (QCheckBox* box : checkbox_vars) box->setChecked(false);
}

// Pairs boxes and terminals by index. With three terminals and the first and third ticked, i = 0
// and i = 2 pass, giving terminals[0] and terminals[2] in scan order. The entries are copies, so
// later ticks do not change the result; with nothing ticked it is empty.
std::vector<TerminalInfo> ModernInstallerApp::get_selected_terminals() const {
  std::vector<TerminalInfo> selected;
  for (std::size_t i = 0; i < checkbox_vars.size(); ++i) {
    if (checkbox_vars[i]->isChecked()) selected.push_back(terminals[i]);
  }
  return selected;
}

}  // namespace installer
