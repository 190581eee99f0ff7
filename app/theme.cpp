#include "app/theme.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QtGlobal>

namespace installer {

namespace {

// One colour per role, for the light and the dark appearance.
struct ThemeColours {
  const char* window;          // main window background
  const char* frame;           // frames and tab pages
  const char* caption;         // caption strip of a scrollable frame
  const char* text;            // labels, check boxes, text boxes
  const char* checkbox_border;
  const char* button;          // the blue accent
  const char* button_hover;
  const char* button_text;
  const char* textbox;         // text box background
  const char* textbox_border;
  const char* scrollbar;
  const char* scrollbar_hover;
  const char* tab_unselected;
  const char* tab_unselected_hover;
};

constexpr ThemeColours LIGHT{"#ebebeb", "#dbdbdb", "#c7c7c7", "#1a1a1a", "#3e454a", "#3b8ed0", "#36719f", "#dce4ee",
                             "#f9f9fa", "#979da2", "#8c8c8c", "#666666", "#979da2", "#b3b3b3"};
constexpr ThemeColours DARK{"#242424", "#2b2b2b", "#3b3b3b", "#dce4ee", "#949a9f", "#1f6aa5", "#144870", "#dce4ee",
                            "#1d1e1e", "#565b5e", "#696969", "#878787", "#4a4a4a", "#696969"};

// Fusion with the theme's rounded check boxes: a bordered square, filled blue with a light
// tick when checked.
class BlueStyle : public QProxyStyle {
 public:
  explicit BlueStyle(const ThemeColours& colours)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colours_(colours) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_IndicatorCheckBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool checked = option->state & (State_On | State_NoChange);
    const bool hovered = option->state & State_MouseOver;
    const QColor accent(hovered ? colours_.button_hover : colours_.button);
    painter->setPen(QPen(checked ? accent : QColor(hovered ? colours_.button_hover : colours_.checkbox_border), 2.5));
    painter->setBrush(checked ? QBrush(accent) : Qt::NoBrush);
    painter->drawRoundedRect(box, 5, 5);
    if (checked) {
      QPainterPath tick;
      tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
      tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
      tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
      painter->setPen(QPen(QColor(colours_.button_text), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter->setBrush(Qt::NoBrush);
      painter->drawPath(tick);
    }
    if (option->state & State_HasFocus) {
      painter->setPen(QPen(QColor(colours_.text), 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(option->rect).adjusted(0, 0, -0.5, -0.5), 6, 6);
    }
    painter->restore();
  }

 private:
  const ThemeColours& colours_;
};

// Check boxes get their text colour from the palette (the same colour in every state) and
// paint no background of their own, so their rule sets neither: a colour or background
// there makes the style sheet build a palette for each check box, a cost the terminal list
// pays once per terminal.
QString style_sheet(const ThemeColours& c) {
  QString sheet = QStringLiteral(R"(
QWidget#mainWindow { background: %window; }
QTabWidget::pane { background: %frame; border: none; border-radius: 6px; top: -1px; }
QTabWidget::tab-bar { alignment: center; }
QTabBar::tab { background: %tab; color: %buttontext; padding: 5px 14px; margin: 0; border: none; min-width: 90px; }
QTabBar::tab:first { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }
QTabBar::tab:last { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }
QTabBar::tab:hover { background: %tabhover; }
QTabBar::tab:selected { background: %button; }
QTabBar::tab:selected:hover { background: %buttonhover; }
QTabBar::tab:focus { text-decoration: underline; }
QWidget#tabPage { background: %frame; }
QLabel { color: %text; background: transparent; }
QFrame#scrollFrame { background: %caption; border-radius: 6px; }
QLabel#scrollCaption { background: %caption; padding: 2px; }
QScrollArea { background: transparent; border: none; }
QWidget#scrollContent { background: %caption; }
QWidget#settingsContent { background: %frame; }
QFrame#buttonRow { background: transparent; border: none; }
QPushButton { background: %button; color: %buttontext; border: none; border-radius: 6px; padding: 0 10px; }
QPushButton:hover { background: %buttonhover; }
QPushButton:focus { border: 2px solid %text; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QDialogButtonBox QPushButton { min-width: 80px; min-height: 28px; }
QMessageBox { background: %window; }
QMessageBox QLabel#qt_msgbox_label { min-width: 300px; }
QCheckBox { spacing: 8px; }
QCheckBox:focus { text-decoration: underline; }
QPlainTextEdit { background: %textbox; color: %text; border: 1px solid %textboxborder; border-radius: 6px; padding: 2px; selection-background-color: %button; selection-color: %buttontext; }
QPlainTextEdit:focus { border: 1px solid %button; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar::handle:vertical { background: %scrollbar; border-radius: 4px; min-height: 24px; }
QScrollBar::handle:vertical:hover { background: %scrollhover; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle:horizontal { background: %scrollbar; border-radius: 4px; min-width: 24px; }
QMenu { background: %textbox; color: %text; border: 1px solid %textboxborder; }
QMenu::item { padding: 4px 24px; }
QMenu::item:selected { background: %button; color: %buttontext; }
QMenu::separator { height: 1px; background: %textboxborder; margin: 3px 6px; }
)");
  // Longer names first, so no placeholder is a prefix of one already replaced.
  sheet.replace("%buttonhover", c.button_hover)
      .replace("%buttontext", c.button_text)
      .replace("%button", c.button)
      .replace("%window", c.window)
      .replace("%frame", c.frame)
      .replace("%caption", c.caption)
      .replace("%textboxborder", c.textbox_border)
      .replace("%textbox", c.textbox)
      .replace("%text", c.text)
      .replace("%scrollhover", c.scrollbar_hover)
      .replace("%scrollbar", c.scrollbar)
      .replace("%tabhover", c.tab_unselected_hover)
      .replace("%tab", c.tab_unselected);
  return sheet;
}

QPalette palette_for(const ThemeColours& c) {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(c.window));
  palette.setColor(QPalette::WindowText, QColor(c.text));
  palette.setColor(QPalette::Base, QColor(c.textbox));
  palette.setColor(QPalette::AlternateBase, QColor(c.frame));
  palette.setColor(QPalette::Text, QColor(c.text));
  palette.setColor(QPalette::Button, QColor(c.frame));
  palette.setColor(QPalette::ButtonText, QColor(c.text));
  palette.setColor(QPalette::Highlight, QColor(c.button));
  palette.setColor(QPalette::HighlightedText, QColor(c.button_text));
  palette.setColor(QPalette::ToolTipBase, QColor(c.textbox));
  palette.setColor(QPalette::ToolTipText, QColor(c.text));
  palette.setColor(QPalette::PlaceholderText, QColor(c.textbox_border));
  return palette;
}

}  // namespace

Appearance system_appearance() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return Appearance::Dark;
    case Qt::ColorScheme::Light: return Appearance::Light;
    default: break;
  }
#endif
  // Older Qt: the platform's palette tells, light text on a dark window meaning dark.
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()
             ? Appearance::Dark
             : Appearance::Light;
}

void apply_blue_theme(QApplication& application, Appearance appearance) {
  const ThemeColours& colours = appearance == Appearance::Dark ? DARK : LIGHT;
  application.setStyle(new BlueStyle(colours));
  application.setPalette(palette_for(colours));
  QFont font = application.font();
  font.setPixelSize(13);
  application.setFont(font);
  application.setStyleSheet(style_sheet(colours));
}

QPushButton* make_button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(text);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

void set_button_colours(QPushButton* button, const QString& fill, const QString& hover) {
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; } QPushButton:hover { background: %2; }")
                            .arg(fill, hover));
}

void set_text_colour(QWidget* label, const QString& colour) {
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
}

}  // namespace installer
