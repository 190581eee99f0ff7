#include "app/message_dialog.h"

#include "app/qt_text.h"
#include "app/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace installer {

namespace {

constexpr int ICON_SIZE = 32;
constexpr int MIN_TEXT_WIDTH = 300;
constexpr int MAX_TEXT_WIDTH = 520;
// How far the wrapped lines of an entry stand in from its first line.
constexpr int HANGING_INDENT = 16;

QStyle::StandardPixmap icon_of(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QStyle::SP_MessageBoxInformation;
    case MessageKind::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error: return QStyle::SP_MessageBoxCritical;
    case MessageKind::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageKind::RiskyQuestion: return QStyle::SP_MessageBoxWarning;
  }
  return QStyle::SP_MessageBoxInformation;
}

// Each line of the text is an entry of its own: its wrapped lines hang in under its first,
// in the window's direction, set on every line.
void lay_out_entries(QTextDocument& document, Qt::LayoutDirection direction) {
  QTextBlockFormat format;
  format.setLayoutDirection(direction);
  format.setTextIndent(-HANGING_INDENT);
  if (direction == Qt::RightToLeft) format.setRightMargin(HANGING_INDENT);
  else format.setLeftMargin(HANGING_INDENT);
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(format);
}

}  // namespace

MessageDialog::MessageDialog(MessageKind kind, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), text_view_(new QTextEdit(this)) {
  setWindowTitle(title);
  setModal(true);
  setAccessibleName(title);
  setAccessibleDescription(text);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(icon_of(kind), nullptr, this).pixmap(ICON_SIZE, ICON_SIZE));
  icon->setAlignment(Qt::AlignTop);

  text_view_->setObjectName(QStringLiteral("message_text"));
  text_view_->setAccessibleName(title);
  text_view_->setPlainText(directed_lines(text, layoutDirection()));
  lay_out_entries(*text_view_->document(), layoutDirection());
  // Never scrolled sideways: the lines wrap to the view, but with a hanging indent the
  // document can claim a few pixels more, and a right-to-left view scrolled by them shows
  // every line cut at its left.
  QScrollBar* sideways = text_view_->horizontalScrollBar();
  const bool right_to_left = layoutDirection() == Qt::RightToLeft;
  const auto pin = [sideways, right_to_left] {
    sideways->setValue(right_to_left ? sideways->maximum() : sideways->minimum());
  };
  connect(sideways, &QScrollBar::rangeChanged, this, pin);
  connect(sideways, &QScrollBar::valueChanged, this, pin);
  text_view_->setReadOnly(true);
  text_view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_view_->setFocusPolicy(Qt::ClickFocus);
  text_view_->setFrameShape(QFrame::NoFrame);
  text_view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_view_->viewport()->setAutoFillBackground(false);
  text_view_->document()->setDocumentMargin(0);

  // The buttons in a row of our own, not a QDialogButtonBox, which orders them after the
  // platform's look (GNOME's puts No first and makes it the default): Yes (or OK) first and
  // the default in every look, as Windows users know it.
  auto* button_row = new QHBoxLayout;
  button_row->addStretch(1);
  const auto add_button = [&](const QString& label, const char* name, bool answer) {
    QPushButton* button = make_button(label, name, this);
    button->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    button_row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, answer] { done(answer ? Accepted : Rejected); });
    return button;
  };
  if (kind == MessageKind::Question || kind == MessageKind::RiskyQuestion) {
    const bool risky = kind == MessageKind::RiskyQuestion;
    add_button(tr("&Yes"), "btn_yes", true)->setDefault(!risky);
    add_button(tr("&No"), "btn_no", false)->setDefault(risky);
  } else {
    add_button(tr("OK"), "btn_ok", true)->setDefault(true);
  }

  auto* body = new QHBoxLayout;
  body->setSpacing(14);
  body->addWidget(icon, 0, Qt::AlignTop);
  body->addWidget(text_view_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setSpacing(14);
  layout->addLayout(body, 1);
  layout->addLayout(button_row);
  fit_text();
}

void MessageDialog::fit_text() {
  // As wide as the longest line wants, within bounds; as tall as the wrapped text, up to about
  // half the screen, beyond which the text scrolls.
  const QFontMetrics metrics(text_view_->font());
  int widest = 0;
  for (const QString& line : text_view_->toPlainText().split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  const int width = std::clamp(widest + HANGING_INDENT + 4, MIN_TEXT_WIDTH, MAX_TEXT_WIDTH);
  // Measured on a document of its own: the box's own layout follows the widget's width,
  // which is not settled before the dialog is shown.
  QTextDocument probe;
  probe.setDefaultFont(text_view_->font());
  probe.setDocumentMargin(0);
  QTextOption wrapping = probe.defaultTextOption();
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  probe.setDefaultTextOption(wrapping);
  probe.setPlainText(text_view_->toPlainText());
  lay_out_entries(probe, layoutDirection());
  probe.setTextWidth(width);
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  const int screen_height = screen != nullptr ? screen->availableGeometry().height() : 768;
  const int wanted = static_cast<int>(std::ceil(probe.size().height())) + 2;
  const int height = std::clamp(wanted, ICON_SIZE, std::max(ICON_SIZE, screen_height / 2));
  const int scroll_bar = wanted > height ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  text_view_->setFixedSize(width + scroll_bar, height);
}

bool MessageDialog::ask() { return exec() == QDialog::Accepted; }

}  // namespace installer
