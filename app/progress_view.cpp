#include "app/progress_view.h"

#include <QAccessible>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "app/rounded_panel.h"
#include "app/theme.h"
#include "app/translation.h"
#include "base/text.h"

namespace installer {

namespace {

constexpr int BAR_STEPS = 1000;
constexpr int PANEL_MARGIN = 10;
constexpr int ROW_SPACING = 4;
constexpr int CANCEL_WIDTH = 100;
constexpr int CANCEL_HEIGHT = 28;

// A one-line label that cuts its text in the middle to the width it gets, keeping the whole
// text in its tooltip and for screen readers; it never asks the window to grow for a long
// name.
class ElidedLabel final : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent) : QLabel(parent) { setMinimumWidth(1); }

  // In a right-to-left window the line reads right to left from the right edge, also when it
  // begins with a Latin name (a label's alignment follows its text's direction).
  void set_full_text(const QString& text) {
    full_ = directed_lines(text, layoutDirection());
    setToolTip(full_);
    setAccessibleName(text);
    elide();
  }
  QSize minimumSizeHint() const override { return {1, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override { return {1, QLabel::sizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    elide();
  }

 private:
  void elide() { setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, qMax(1, contentsRect().width()))); }

  QString full_;
};

// Valid only for terminal_ and file_, which the constructor creates as ElidedLabel; action_ and
// count_ are plain labels. The header knows just QLabel, as the class is local to this file.
ElidedLabel* elided(QLabel* label) { return static_cast<ElidedLabel*>(label); }

// One decimal and units of 1024: 67108864 bytes give 64.0 MB, with the decimal sign of the user's
// locale.
QString data_size(qint64 bytes) {
  return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

ProgressView::ProgressView(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel = new RoundedPanel(theme_colours().caption, this);
  panel->setObjectName(QStringLiteral("progress_panel"));
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(PANEL_MARGIN, PANEL_MARGIN - 2, PANEL_MARGIN, PANEL_MARGIN);
  layout->setSpacing(ROW_SPACING);

  auto* top_row = new QHBoxLayout();
  action_ = new QLabel(panel);
  action_->setObjectName(QStringLiteral("progress_action"));
  QFont bold = action_->font();
  bold.setBold(true);
  action_->setFont(bold);
  count_ = new QLabel(panel);
  count_->setObjectName(QStringLiteral("progress_count"));
  top_row->addWidget(action_);
  top_row->addStretch(1);
  top_row->addWidget(count_);
  layout->addLayout(top_row);

  terminal_ = new ElidedLabel(panel);
  terminal_->setObjectName(QStringLiteral("progress_terminal"));
  layout->addWidget(terminal_);
  file_ = new ElidedLabel(panel);
  file_->setObjectName(QStringLiteral("progress_file"));
  set_text_colour(file_, theme_colours().muted_text);
  layout->addWidget(file_);

  auto* bar_row = new QHBoxLayout();
  bar_row->setSpacing(PANEL_MARGIN);
  bar_ = new QProgressBar(panel);
  bar_->setObjectName(QStringLiteral("progress_bar"));
  bar_->setRange(0, BAR_STEPS);
  bar_->setTextVisible(true);
  bar_->setAccessibleName(tr("Progress"));
  cancel_ = make_button(tr("Cancel"), "btn_cancel", panel);
  fit_button_width(cancel_, CANCEL_WIDTH);
  cancel_->setFixedHeight(CANCEL_HEIGHT);
  set_button_colours(cancel_, QColor(0xbe, 0xbe, 0xbe), theme_colours().accent_hover, QColor(0x1a, 0x1a, 0x1a));
  bar_->setFixedHeight(CANCEL_HEIGHT - 6);
  bar_row->addWidget(bar_, 1);
  bar_row->addWidget(cancel_);
  layout->addLayout(bar_row);
  connect(cancel_, &QPushButton::clicked, this, &ProgressView::cancel_requested);

  hide();
}

void ProgressView::begin(DeployCommand command, int count, TerminalLabels labels) {
  command_ = command;
  labels_ = std::move(labels);
  cancelling_ = false;
  action_->setText(command == DeployCommand::Install ? tr("Installing") : tr("Uninstalling"));
  //: Which terminal of how many is in progress: "3 of 12".
  count_->setText(tr("%1 of %2", "terminals").arg(QLocale().toString(0), QLocale().toString(count)));
  elided(terminal_)->set_full_text(QString());
  elided(file_)->set_full_text(tr("Starting\u2026"));
  bar_->setValue(0);
  cancel_->setEnabled(true);
  show();
  update_description();
}

void ProgressView::show_progress(const ProgressSnapshot& progress) {
  if (progress.index >= 0) {
    count_->setText(tr("%1 of %2", "terminals").arg(QLocale().toString(progress.index + 1), QLocale().toString(progress.count)));
    elided(terminal_)->set_full_text(labels_(progress.terminal));
  }
  if (!cancelling_) {
    if (progress.checking_kit) {
      //: Before the first terminal, the kit files are read and checked against the vendor's signature.
      action_->setText(tr("Checking the kit\u2026"));
    } else {
      //: An install compares the terminal's copies with the kit before it writes anything.
      action_->setText(progress.comparing ? tr("Comparing")
                       : command_ == DeployCommand::Install ? tr("Installing")
                                                            : tr("Uninstalling"));
    }
    QString file;
    if (progress.checking_kit) {
      //: The kit files read and hashed so far: "64.0 MB of 200.0 MB".
      file = tr("%1 of %2", "bytes").arg(data_size(static_cast<qint64>(progress.file_copied)),
                                         data_size(static_cast<qint64>(progress.file_bytes)));
    } else if (!progress.file.empty()) {
      //: The file being copied (or compared) and how much of it: "Vormalin_Core.ex5 · 64.0 MB of 200.0 MB".
      file = tr("%1 \u00B7 %2", "file and bytes")
                 .arg(isolated_text(to_qstring(path_to_utf8(progress.file))),
                      //: Bytes copied of the file's size: "64.0 MB of 200.0 MB".
                      tr("%1 of %2", "bytes").arg(data_size(static_cast<qint64>(progress.file_copied)),
                                                  data_size(static_cast<qint64>(progress.file_bytes))));
    }
    elided(file_)->set_full_text(file);
  }
  bar_->setValue(static_cast<int>(progress.fraction * BAR_STEPS + 0.5));
  update_description();
}

// The button stays disabled until the next begin().
void ProgressView::show_cancelling() {
  cancelling_ = true;
  cancel_->setEnabled(false);
  action_->setText(tr("Cancelling\u2026"));
  elided(file_)->set_full_text(tr("The terminal in progress is finished or put back as it was first."));
  update_description();
}

void ProgressView::show_closing() {
  // Comes first because it sets the action text that the next line replaces; repeating it for a
  // run already cancelling changes nothing more.
  show_cancelling();
  action_->setText(tr("Closing\u2026"));
  update_description();
}

void ProgressView::end() {
  hide();
  cancelling_ = false;
}

// Must run after the labels are set. The elided labels are read through their tooltips, which hold
// the uncut text. Empty parts are dropped, so a run over 12 terminals starts as "Installing, 0 of
// 12, Starting…" without a gap for the missing name.
void ProgressView::update_description() {
  // What a sighted user reads off the labels, in one text for the bar.
  QStringList parts{action_->text(), count_->text(), terminal_->toolTip(), file_->toolTip()};
  parts.removeAll(QString());
  bar_->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

}  // namespace installer
