#include "app/theme.h"

#include "app/enter_key.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QTabWidget>
#include <QtGlobal>
#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace installer {

namespace {

// One row per role: its colour in the light and in the dark appearance.
struct RoleColours {
  QColor ThemeColours::*role;
  QRgb light;
  QRgb dark;
};
constexpr RoleColours ROLE_COLOURS[] = {
    {&ThemeColours::window, 0xebebeb, 0x242424},
    {&ThemeColours::frame, 0xdbdbdb, 0x2b2b2b},
    {&ThemeColours::caption, 0xc7c7c7, 0x3b3b3b},
    {&ThemeColours::text, 0x1a1a1a, 0xdce4ee},
    {&ThemeColours::muted_text, 0x5a5f63, 0xa4aab0},
    {&ThemeColours::checkbox_border, 0x3e454a, 0x949a9f},
    {&ThemeColours::accent, 0x3b8ed0, 0x1f6aa5},
    {&ThemeColours::accent_hover, 0x36719f, 0x144870},
    {&ThemeColours::accent_text, 0xdce4ee, 0xdce4ee},
    {&ThemeColours::textbox, 0xf9f9fa, 0x1d1e1e},
    {&ThemeColours::textbox_border, 0x979da2, 0x565b5e},
    {&ThemeColours::scrollbar, 0x8c8c8c, 0x696969},
    {&ThemeColours::scrollbar_hover, 0x666666, 0x878787},
    {&ThemeColours::tab, 0x979da2, 0x4a4a4a},
    {&ThemeColours::tab_hover, 0xb3b3b3, 0x696969},
};

ThemeColours colours_of(Appearance appearance) {
  ThemeColours colours;
  for (const RoleColours& row : ROLE_COLOURS)
    colours.*row.role = QColor::fromRgb(appearance == Appearance::Dark ? row.dark : row.light);
  return colours;
}

ThemeColours current_colours = colours_of(Appearance::Light);


// Dynamic properties through which a button asks for colours of its own.
constexpr char FILL_PROPERTY[] = "installerFill";
constexpr char HOVER_PROPERTY[] = "installerHover";
constexpr char TEXT_PROPERTY[] = "installerText";

constexpr qreal CORNER_RADIUS = 6;
constexpr int SCROLLBAR_EXTENT = 12;
constexpr int SCROLLBAR_MIN_HANDLE = 24;
constexpr int TAB_MIN_WIDTH = 90;

QColor property_colour(const QWidget* widget, const char* name) {
  return widget != nullptr ? widget->property(name).value<QColor>() : QColor();
}

// Fusion with the theme's shapes: rounded buttons in their own colours, rounded check
// marks, a segmented tab bar centred over the page, rounded text boxes and thin scroll bars.
class BlueStyle final : public QProxyStyle {
 public:
  explicit BlueStyle(const ThemeColours& colours)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colours_(colours) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight: return 20;
      case PM_CheckBoxLabelSpacing: return 8;
      case PM_ScrollBarExtent: return SCROLLBAR_EXTENT;
      case PM_ScrollBarSliderMin: return SCROLLBAR_MIN_HANDLE;
      case PM_ButtonShiftHorizontal:
      case PM_ButtonShiftVertical: return 0;
      case PM_TabBarBaseOverlap: return 0;
      case PM_DefaultFrameWidth:
        if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr) return 3;
        if (qobject_cast<const QTabWidget*>(widget) != nullptr) return 0;  // the page fills the pane
        break;
      default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    switch (hint) {
      case SH_TabBar_Alignment: return Qt::AlignHCenter;
      case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
      case SH_ScrollBar_ContextMenu: return 0;
      default: return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_TabBarTab) {
      const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
      if (tab != nullptr) {
        const QFontMetrics& metrics = option->fontMetrics;
        return {std::max(TAB_MIN_WIDTH, metrics.horizontalAdvance(tab->text)) + 28, metrics.height() + 10};
      }
    }
    if (type == CT_PushButton) {
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      if (button != nullptr) {
        const QFontMetrics& metrics = option->fontMetrics;
        return {std::max(80, metrics.horizontalAdvance(button->text) + 20), std::max(28, metrics.height() + 10)};
      }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_IndicatorCheckBox:
      case PE_IndicatorItemViewItemCheck: draw_check_indicator(option, painter); return;
      case PE_FrameTabWidget: painter->fillRect(option->rect, colours_.frame); return;
      case PE_FrameTabBarBase: return;
      case PE_FrameFocusRect:
        if (qobject_cast<const QPushButton*>(widget) != nullptr) return;  // the button draws its own ring
        break;
      default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    switch (element) {
      case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
          draw_button(*button, painter, widget);
          return;
        }
        break;
      case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
          draw_tab_shape(*tab, painter);
          return;
        }
        break;
      case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
          QFont font = painter->font();
          font.setUnderline(tab->state & State_HasFocus);
          painter->save();
          painter->setFont(font);
          painter->setPen(colours_.accent_text);
          painter->drawText(tab->rect, Qt::AlignCenter | Qt::TextHideMnemonic, tab->text);
          painter->restore();
          return;
        }
        break;
      case CE_ShapedFrame:
        if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
          draw_text_box_frame(option, painter);
          return;
        }
        break;
      default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control == CC_ScrollBar) {
      if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) return scroll_bar_part(*bar, sub);
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control == CC_ScrollBar) {
      if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        const QRectF handle = QRectF(scroll_bar_part(*bar, SC_ScrollBarSlider)).adjusted(2, 2, -2, -2);
        const bool hovered = (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? colours_.scrollbar_hover : colours_.scrollbar);
        painter->drawRoundedRect(handle, 4, 4);
        painter->restore();
        return;
      }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // A scroll bar of a groove and a handle only, without arrow buttons.
  static QRect scroll_bar_part(const QStyleOptionSlider& bar, SubControl sub) {
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const QRect whole = bar.rect;
    const int length = horizontal ? whole.width() : whole.height();
    const int range = bar.maximum - bar.minimum;
    int handle_length = length;
    if (range > 0) {
      const qint64 proportional = qint64(bar.pageStep) * length / (qint64(range) + bar.pageStep);
      handle_length = std::clamp(static_cast<int>(proportional), std::min(SCROLLBAR_MIN_HANDLE, length), length);
    }
    const int start = sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle_length,
                                              bar.upsideDown);
    const auto along = [&](int from, int extent) {
      return horizontal ? QRect(whole.left() + from, whole.top(), extent, whole.height())
                        : QRect(whole.left(), whole.top() + from, whole.width(), extent);
    };
    switch (sub) {
      case SC_ScrollBarSlider: return along(start, handle_length);
      case SC_ScrollBarSubPage: return along(0, start);
      case SC_ScrollBarAddPage: return along(start + handle_length, length - start - handle_length);
      case SC_ScrollBarGroove: return whole;
      default: return {};
    }
  }

  void draw_check_indicator(const QStyleOption* option, QPainter* painter) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int side = std::min({option->rect.width(), option->rect.height(), 20});
    QRect square(0, 0, side, side);
    square.moveCenter(option->rect.center());
    const QRectF box = QRectF(square).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool checked = option->state & (State_On | State_NoChange);
    const bool hovered = option->state & State_MouseOver;
    const QColor accent = hovered ? colours_.accent_hover : colours_.accent;
    painter->setPen(QPen(checked ? accent : (hovered ? colours_.accent_hover : colours_.checkbox_border), 2.5));
    painter->setBrush(checked ? QBrush(accent) : Qt::NoBrush);
    painter->drawRoundedRect(box, 5, 5);
    if (checked) {
      QPainterPath tick;
      tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
      tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
      tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
      painter->setPen(QPen(colours_.accent_text, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter->setBrush(Qt::NoBrush);
      painter->drawPath(tick);
    }
    if (option->state & State_HasFocus) {
      painter->setPen(QPen(colours_.text, 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(square).adjusted(0, 0, -0.5, -0.5), 6, 6);
    }
    painter->restore();
  }

  void draw_button(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const {
    const bool hovered = (button.state & State_MouseOver) && (button.state & State_Enabled);
    QColor fill = property_colour(widget, FILL_PROPERTY);
    QColor hover = property_colour(widget, HOVER_PROPERTY);
    if (!fill.isValid()) fill = colours_.accent;
    if (!hover.isValid()) hover = colours_.accent_hover;
    QColor text = property_colour(widget, TEXT_PROPERTY);
    if (hovered || !text.isValid()) text = colours_.accent_text;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hovered ? hover : fill);
    const QRectF shape = QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRoundedRect(shape, CORNER_RADIUS, CORNER_RADIUS);
    if (button.state & State_HasFocus) {
      painter->setPen(QPen(colours_.text, 2));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(shape.adjusted(1, 1, -1, -1), CORNER_RADIUS - 1, CORNER_RADIUS - 1);
    }
    painter->setPen(button.state & State_Enabled ? text : colours_.textbox_border);
    painter->drawText(button.rect.adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextShowMnemonic, button.text);
    painter->restore();
  }

  void draw_tab_shape(const QStyleOptionTab& tab, QPainter* painter) const {
    const bool selected = tab.state & State_Selected;
    const bool hovered = tab.state & State_MouseOver;
    QColor fill = selected ? colours_.accent : colours_.tab;
    if (hovered) fill = selected ? colours_.accent_hover : colours_.tab_hover;
    const bool first = tab.position == QStyleOptionTab::Beginning || tab.position == QStyleOptionTab::OnlyOneTab;
    const bool last = tab.position == QStyleOptionTab::End || tab.position == QStyleOptionTab::OnlyOneTab;
    // Rounded only at the outer ends, so the tabs read as one segmented control.
    const QRectF rect(tab.rect);
    QPainterPath shape;
    shape.addRoundedRect(rect, CORNER_RADIUS, CORNER_RADIUS);
    QPainterPath square_ends;
    if (!first) square_ends.addRect(rect.adjusted(0, 0, -rect.width() / 2, 0));
    if (!last) square_ends.addRect(rect.adjusted(rect.width() / 2, 0, 0, 0));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawPath(shape.united(square_ends));
    painter->restore();
  }

  void draw_text_box_frame(const QStyleOption* option, QPainter* painter) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->state & State_HasFocus ? colours_.accent : colours_.textbox_border, 1));
    painter->setBrush(colours_.textbox);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS, CORNER_RADIUS);
    painter->restore();
  }

  const ThemeColours& colours_;
};

QPalette palette_for(const ThemeColours& c) {
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, c.window);
    palette.setColor(group, QPalette::WindowText, c.text);
    palette.setColor(group, QPalette::Base, c.textbox);
    palette.setColor(group, QPalette::AlternateBase, c.frame);
    palette.setColor(group, QPalette::Text, c.text);
    palette.setColor(group, QPalette::Button, c.frame);
    palette.setColor(group, QPalette::ButtonText, c.text);
    palette.setColor(group, QPalette::Highlight, c.accent);
    palette.setColor(group, QPalette::HighlightedText, c.accent_text);
    palette.setColor(group, QPalette::ToolTipBase, c.textbox);
    palette.setColor(group, QPalette::ToolTipText, c.text);
    palette.setColor(group, QPalette::PlaceholderText, c.muted_text);
    palette.setColor(group, QPalette::Light, c.textbox);
    palette.setColor(group, QPalette::Midlight, c.frame);
    palette.setColor(group, QPalette::Mid, c.textbox_border);
    palette.setColor(group, QPalette::Dark, c.caption);
  }
  return palette;
}

#ifdef Q_OS_WIN
// Windows keeps the "app mode" of Settings > Personalisation > Colours in the registry.
std::optional<Appearance> windows_app_mode() {
  const QSettings personalise(
      QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
      QSettings::NativeFormat);
  const QVariant light = personalise.value(QStringLiteral("AppsUseLightTheme"));
  if (!light.isValid()) return std::nullopt;
  return light.toInt() == 0 ? Appearance::Dark : Appearance::Light;
}
#endif

}  // namespace

Appearance system_appearance() {
#ifdef Q_OS_WIN
  if (const auto mode = windows_app_mode()) return *mode;
#endif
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
  current_colours = colours_of(appearance);
  application.setStyle(new BlueStyle(current_colours));
  application.setPalette(palette_for(current_colours));
  QFont font = application.font();
#ifdef Q_OS_WIN
  // Windows' own UI face, then the one every Windows (and Wine) has; never a serif fallback.
  font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial")});
#endif
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  application.setFont(font);
}

const ThemeColours& theme_colours() { return current_colours; }

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(object_name));
  button->setAccessibleName(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setAttribute(Qt::WA_Hover);  // repaint on hover: the fill changes colour
  click_on_enter(button);
  return button;
}

void set_button_colours(QPushButton* button, const QColor& fill, const QColor& hover, const QColor& text) {
  button->setProperty(FILL_PROPERTY, fill);
  button->setProperty(HOVER_PROPERTY, hover);
  button->setProperty(TEXT_PROPERTY, text);
}

void set_text_colour(QWidget* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace installer
