#pragma once
// The program's style: Fusion with the theme's shapes - rounded buttons in their own colours,
// rounded check marks, a segmented tab bar centred over the page, rounded text boxes and
// thin scroll bars - drawn in the theme's colours.

#include <QProxyStyle>

#include "app/theme.h"

class QStyleOptionButton;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionTab;

namespace installer {

// Dynamic properties through which a button asks for colours of its own (set_button_colours).
inline constexpr char FILL_PROPERTY[] = "installerFill";
inline constexpr char HOVER_PROPERTY[] = "installerHover";
inline constexpr char TEXT_PROPERTY[] = "installerText";

class BlueStyle final : public QProxyStyle {
 public:
  // Draws in `colours`, which must outlive the style.
  explicit BlueStyle(const ThemeColours& colours);

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  // A scroll bar of a groove and a handle only, without arrow buttons.
  static QRect scroll_bar_part(const QStyleOptionSlider& bar, SubControl sub);
  void draw_check_indicator(const QStyleOption* option, QPainter* painter) const;
  void draw_button(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
  void draw_tab_shape(const QStyleOptionTab& tab, QPainter* painter) const;
  void draw_text_box_frame(const QStyleOption* option, QPainter* painter) const;
  static void draw_progress_label(const QStyleOptionProgressBar& bar, QPainter* painter);

  const ThemeColours& colours_;
};

}  // namespace installer
