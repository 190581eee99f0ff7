#pragma once
// The look of the program: light or dark after the operating system, with blue accents. A
// palette and a small proxy style draw it, so no widget pays for a style sheet.

#include <QColor>

class QApplication;
class QPushButton;
class QString;
class QWidget;

namespace installer {

enum class Appearance { Light, Dark };

// The operating system's light or dark setting for applications.
Appearance system_appearance();

// Sets the style, palette and font for every widget made after it.
void apply_blue_theme(QApplication& application, Appearance appearance);

// The colours of the theme in use (valid after apply_blue_theme).
struct ThemeColours {
  QColor window;          // main window background
  QColor frame;           // tab pages
  QColor caption;         // the captioned terminal list
  QColor text;
  QColor muted_text;      // secondary text, e.g. a terminal's status
  QColor checkbox_border;
  QColor accent;          // the blue of buttons, ticks and the selected tab
  QColor accent_hover;
  QColor accent_text;
  QColor textbox;
  QColor textbox_border;
  QColor scrollbar;
  QColor scrollbar_hover;
  QColor tab;             // an unselected tab
  QColor tab_hover;
};
const ThemeColours& theme_colours();
// The appearance in use (valid after apply_blue_theme), and either one's colours.
Appearance theme_appearance();
ThemeColours theme_colours_of(Appearance appearance);

// A push button of the program: its text doubles as its accessible name, it shows the
// pointing hand, and Enter clicks it while it has the focus. `object_name` names it for
// tests and tools.
QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent);

// Keeps a button `width` pixels wide, or as wide as its text needs when that is more (a
// longer translation grows the button instead of being cut).
void fit_button_width(QPushButton* button, int width);

// Gives a button its own fill and hover colour (the same in light and dark); `text` is the
// label's colour over the fill, the theme's when invalid.
void set_button_colours(QPushButton* button, const QColor& fill, const QColor& hover, const QColor& text = {});

// Sets a fixed text colour on a label, the same in light and dark.
void set_text_colour(QWidget* label, const QColor& colour);

}  // namespace installer
