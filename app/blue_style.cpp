#include "app/blue_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace installer {

namespace {

constexpr qreal CORNER_RADIUS = 6;
constexpr int SCROLLBAR_EXTENT = 12;
constexpr int SCROLLBAR_MIN_HANDLE = 24;
constexpr int TAB_MIN_WIDTH = 90;

// Of a dark and a light ink, the one that reads better on `ground`.
QColor ink_for(const QColor& ground) {
  const QColor dark(0x1a, 0x1a, 0x1a);
  const QColor light(Qt::white);
  const auto luminance = [](const QColor& c) {
    const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.redF()) + 0.7152f * channel(c.greenF()) + 0.0722f * channel(c.blueF());
  };
  const float g = luminance(ground);
  const float on_dark = (g + 0.05f) / (luminance(dark) + 0.05f);
  const float on_light = (luminance(light) + 0.05f) / (g + 0.05f);
  return on_dark >= on_light ? dark : light;
}

// Gives an invalid colour for a null widget or an unset property; draw_button takes that as a
// request for the theme's colour.
QColor property_colour(const QWidget* widget, const char* name) {
  return widget != nullptr ? widget->property(name).value<QColor>() : QColor();
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style created here, while the colours are only
// referenced.
BlueStyle::BlueStyle(const ThemeColours& colours)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colours_(colours) {}

int BlueStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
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
      // Leaves room inside the widget's edge for the rounded border that draw_text_box_frame
      // paints.
      if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr) return 3;
      if (qobject_cast<const QTabWidget*>(widget) != nullptr) return 0;  // the page fills the pane
      break;
    default: break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

int BlueStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returned) const {
  switch (hint) {
    case SH_TabBar_Alignment: return Qt::AlignHCenter;
    case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
    case SH_ScrollBar_ContextMenu: return 0;
    default: return QProxyStyle::styleHint(hint, option, widget, returned);
  }
}

QSize BlueStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  if (type == CT_TabBarTab) {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (tab != nullptr) {
      const QFontMetrics& metrics = option->fontMetrics;
      // The minimum applies to the text before the padding is added: a text 60 wide gives a tab of
      // 90 + 28 = 118, one 120 wide gives 148.
      return {std::max(TAB_MIN_WIDTH, metrics.horizontalAdvance(tab->text)) + 28, metrics.height() + 10};
    }
  }
  if (type == CT_PushButton) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button != nullptr) {
      const QFontMetrics& metrics = option->fontMetrics;
      // Here the minimum includes the padding: a text 50 wide gives 80, one 100 wide gives 120.
      // The 20 added matches the 10 that draw_button keeps free on each side of the label.
      return {std::max(80, metrics.horizontalAdvance(button->text) + 20), std::max(28, metrics.height() + 10)};
    }
  }
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void BlueStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: draw_check_indicator(option, painter); return;
    case PE_FrameTabWidget: painter->fillRect(option->rect, colours_.frame); return;
    // Drawing nothing here keeps Fusion's base line from appearing under the tabs.
    case PE_FrameTabBarBase: return;
    case PE_FrameFocusRect:
      if (qobject_cast<const QPushButton*>(widget) != nullptr) return;  // the button draws its own ring
      break;
    default: break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void BlueStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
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
    case CE_ProgressBarLabel:
      if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
        draw_progress_label(*bar, painter);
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

void BlueStyle::draw_progress_label(const QStyleOptionProgressBar& bar, QPainter* painter) {
  // Fusion picks the inks as if the bar always filled from the left: in a right-to-left
  // window its light ink lands on the light ground. Here the part done is found for either
  // direction, and each part gets the ink that reads on it.
  if (!bar.textVisible || bar.text.isEmpty()) return;
  const qint64 span = qint64(bar.maximum) - bar.minimum;
  const double done = span > 0 ? std::clamp(double(qint64(bar.progress) - bar.minimum) / double(span), 0.0, 1.0) : 0.0;
  const QRect whole = bar.rect;
  const int filled = static_cast<int>(whole.width() * done + 0.5);
  const bool from_right = (bar.direction == Qt::RightToLeft) != bar.invertedAppearance;
  const QRect done_part = from_right ? QRect(whole.right() - filled + 1, whole.top(), filled, whole.height())
                                     : QRect(whole.left(), whole.top(), filled, whole.height());
  const QRegion rest = QRegion(whole).subtracted(done_part);
  const Qt::Alignment alignment = bar.textAlignment == Qt::AlignLeft ? Qt::AlignCenter : bar.textAlignment;
  painter->save();
  painter->setClipRegion(rest);
  painter->setPen(ink_for(bar.palette.color(QPalette::Base)));
  painter->drawText(whole, int(alignment | Qt::TextSingleLine), bar.text);
  painter->setClipRect(done_part);
  painter->setPen(ink_for(bar.palette.color(QPalette::Highlight)));
  painter->drawText(whole, int(alignment | Qt::TextSingleLine), bar.text);
  painter->restore();
}

QRect BlueStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                const QWidget* widget) const {
  if (control == CC_ScrollBar) {
    // Qt uses these rectangles to find the part under the mouse, so they must agree with what
    // drawComplexControl paints.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) return scroll_bar_part(*bar, sub);
  }
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

void BlueStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (control == CC_ScrollBar) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      // Only the handle is painted. The inset of 2 on each side turns a bar 12 thick into a handle
      // 8 thick, which the corner radius of 4 rounds off completely at its ends.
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

// Splits the bar into the part before the handle, the handle and the part after it. With length
// 200, values 0 to 300 and a page step of 100, the handle is 100 * 200 / 400 = 50 long; at
// position 150 it starts at 75 of the 150 left to travel, and the part after it covers 125 to 200.
QRect BlueStyle::scroll_bar_part(const QStyleOptionSlider& bar, SubControl sub) {
  const bool horizontal = bar.orientation == Qt::Horizontal;
  const QRect whole = bar.rect;
  const int length = horizontal ? whole.width() : whole.height();
  const int range = bar.maximum - bar.minimum;
  // With nothing to scroll the handle fills the whole bar.
  int handle_length = length;
  if (range > 0) {
    // Computed in 64 bits because the page step times the length can exceed an int in a long
    // document.
    const qint64 proportional = qint64(bar.pageStep) * length / (qint64(range) + bar.pageStep);
    // A proportional length of 2 is raised to 24 so the handle can still be grabbed. The inner min
    // keeps the lower bound from passing the upper one on a bar shorter than that, which
    // std::clamp does not allow.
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
    // Other parts, such as the arrow buttons, get an empty rectangle and so take up no room.
    default: return {};
  }
}

void BlueStyle::draw_check_indicator(const QStyleOption* option, QPainter* painter) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // The mark stays square and at most 20 wide, centred in whatever rectangle the widget or item
  // view offers.
  const int side = std::min({option->rect.width(), option->rect.height(), 20});
  QRect square(0, 0, side, side);
  square.moveCenter(option->rect.center());
  // Half of the 2.5 wide pen falls outside the path, so an inset of 1.5 keeps the outline within
  // the square.
  const QRectF box = QRectF(square).adjusted(1.5, 1.5, -1.5, -1.5);
  // A partly checked box is drawn just like a checked one.
  const bool checked = option->state & (State_On | State_NoChange);
  const bool hovered = option->state & State_MouseOver;
  const QColor accent = hovered ? colours_.accent_hover : colours_.accent;
  painter->setPen(QPen(checked ? accent : (hovered ? colours_.accent_hover : colours_.checkbox_border), 2.5));
  painter->setBrush(checked ? QBrush(accent) : Qt::NoBrush);
  painter->drawRoundedRect(box, 5, 5);
  if (checked) {
    QPainterPath tick;
    // The tick's points are fractions of the box, so it scales with a smaller indicator.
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

void BlueStyle::draw_button(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const {
  const bool hovered = (button.state & State_MouseOver) && (button.state & State_Enabled);
  QColor fill = property_colour(widget, FILL_PROPERTY);
  QColor hover = property_colour(widget, HOVER_PROPERTY);
  if (!fill.isValid()) fill = colours_.accent;
  if (!hover.isValid()) hover = colours_.accent_hover;
  QColor text = property_colour(widget, TEXT_PROPERTY);
  // The button's own text colour goes with its normal fill; over the hover fill the theme's accent
  // text colour is used instead.
  if (hovered || !text.isValid()) text = colours_.accent_text;

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(hovered ? hover : fill);
  const QRectF shape = QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter->drawRoundedRect(shape, CORNER_RADIUS, CORNER_RADIUS);
  if (button.state & State_HasFocus) {
    // The ring runs 1 inside the edge, so its pen of width 2 just reaches the edge without
    // spilling over; the radius shrinks by the same 1 to keep the curves parallel.
    painter->setPen(QPen(colours_.text, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(shape.adjusted(1, 1, -1, -1), CORNER_RADIUS - 1, CORNER_RADIUS - 1);
  }
  // A disabled button keeps its fill and is told apart by its label colour alone.
  painter->setPen(button.state & State_Enabled ? text : colours_.textbox_border);
  painter->drawText(button.rect.adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextShowMnemonic, button.text);
  painter->restore();
}

void BlueStyle::draw_tab_shape(const QStyleOptionTab& tab, QPainter* painter) const {
  const bool selected = tab.state & State_Selected;
  const bool hovered = tab.state & State_MouseOver;
  QColor fill = selected ? colours_.accent : colours_.tab;
  if (hovered) fill = selected ? colours_.accent_hover : colours_.tab_hover;
  const bool first = tab.position == QStyleOptionTab::Beginning || tab.position == QStyleOptionTab::OnlyOneTab;
  const bool last = tab.position == QStyleOptionTab::End || tab.position == QStyleOptionTab::OnlyOneTab;
  // Rounded only at the outer ends, so the tabs read as one segmented control; in a
  // right-to-left window the first tab is the rightmost.
  const QRectF rect(tab.rect);
  // Starts with all four corners rounded, then covers the inner ends with square halves. Of three
  // tabs read left to right, the first gets a square right half, the middle one both halves and
  // the last a square left half; a single tab counts as first and last and stays rounded all
  // round.
  QPainterPath shape;
  shape.addRoundedRect(rect, CORNER_RADIUS, CORNER_RADIUS);
  const QRectF left_half = rect.adjusted(0, 0, -rect.width() / 2, 0);
  const QRectF right_half = rect.adjusted(rect.width() / 2, 0, 0, 0);
  const bool mirrored = tab.direction == Qt::RightToLeft;
  QPainterPath square_ends;
  if (!first) square_ends.addRect(mirrored ? right_half : left_half);
  if (!last) square_ends.addRect(mirrored ? left_half : right_half);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(fill);
  // Uniting the parts gives one outline, filled in a single pass.
  painter->drawPath(shape.united(square_ends));
  painter->restore();
}

void BlueStyle::draw_text_box_frame(const QStyleOption* option, QPainter* painter) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(option->state & State_HasFocus ? colours_.accent : colours_.textbox_border, 1));
  painter->setBrush(colours_.textbox);
  // The half-pixel inset centres the 1 wide pen on the outermost pixels, so the border stays sharp
  // and is not cut off.
  painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS, CORNER_RADIUS);
  painter->restore();
}

}  // namespace installer
