#pragma once
// The look of the program: light or dark after the operating system, with blue accents.

class QApplication;
class QPushButton;
class QString;
class QWidget;

namespace installer {

enum class Appearance { Light, Dark };

// The operating system's light or dark setting, as far as Qt can tell.
Appearance system_appearance();

// Sets the style, palette, fonts and the blue theme's colours for every widget made after it.
void apply_blue_theme(QApplication& application, Appearance appearance);

// A push button of the program: its text doubles as its accessible name, and it shows the
// pointing hand.
QPushButton* make_button(const QString& text, QWidget* parent);

// Colours a button with its own fill and hover colour, the same in light and dark.
void set_button_colours(QPushButton* button, const QString& fill, const QString& hover);

// Sets a fixed text colour on a label, the same in light and dark.
void set_text_colour(QWidget* label, const QString& colour);

}  // namespace installer
