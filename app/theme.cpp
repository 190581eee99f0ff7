#include "app/theme.h"

#include "app/blue_style.h"
#include "app/enter_key.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QSizePolicy>
#include <QStyleHints>
#include <QtGlobal>
#include <optional>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace installer {

namespace {

// One row per role: its colour in the light and in the dark appearance.
struct RoleColours {
  // A pointer to the ThemeColours field this row fills, which lets colours_of loop over the table
  // instead of assigning each field by name.
  QColor ThemeColours::*role;
  // Written as 0xRRGGBB without alpha; QColor::fromRgb ignores the alpha bits and makes the colour
  // opaque.
  QRgb light;
  QRgb dark;
};
// Each field of ThemeColours needs a row here: a field without one would stay an invalid QColor in
// both appearances.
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
  // For the first row, Dark sets colours.window to 0x242424 and Light sets it to 0xebebeb.
  for (const RoleColours& row : ROLE_COLOURS)
    colours.*row.role = QColor::fromRgb(appearance == Appearance::Dark ? row.dark : row.light);
  return colours;
}

ThemeColours current_colours = colours_of(Appearance::Light);
Appearance current_appearance = Appearance::Light;

QPalette palette_for(const ThemeColours& c) {
  QPalette palette;
  // The three groups get equal colours, so the palette alone does not make a disabled widget or an
  // inactive window look different.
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
  // A missing value is not taken as light; the caller goes on to ask Qt.
  if (!light.isValid()) return std::nullopt;
  return light.toInt() == 0 ? Appearance::Dark : Appearance::Light;
}
#endif

}  // namespace

// Asks the most specific source first and stops at the first answer: the Windows registry, then
// Qt's colour scheme, then the palette.
Appearance system_appearance() {
#ifdef Q_OS_WIN
  if (const auto mode = windows_app_mode()) return *mode;
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return Appearance::Dark;
    case Qt::ColorScheme::Light: return Appearance::Light;
    // An unknown scheme is no answer, so the palette comparison below decides.
    default: break;
  }
#endif
  // Older Qt: the platform's palette tells, light text on a dark window meaning dark.
  const QPalette palette = QGuiApplication::palette();
  // Text of lightness 229 on a window of 36 gives Dark; equal values give Light.
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()
             ? Appearance::Dark
             : Appearance::Light;
}

void apply_blue_theme(QApplication& application, Appearance appearance) {
  current_colours = colours_of(appearance);
  current_appearance = appearance;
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

// The reference stays valid across theme changes and then shows the new colours; a QColor copied
// from it keeps the old one.
const ThemeColours& theme_colours() { return current_colours; }

Appearance theme_appearance() { return current_appearance; }

ThemeColours theme_colours_of(Appearance appearance) { return colours_of(appearance); }

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(object_name));
  // Set once from the first text, so code that later changes the label must set the accessible
  // name too.
  button->setAccessibleName(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setAttribute(Qt::WA_Hover);  // repaint on hover: the fill changes colour
  click_on_enter(button);
  return button;
}

// The Fixed policy holds the button at its size hint, and the minimum lifts that when it is
// smaller. With `width` 120, a hint of 90 gives 120 pixels and a hint of 150 gives 150.
void fit_button_width(QPushButton* button, int width) {
  button->setMinimumWidth(width);
  // Its size hint (the text and the padding), never less than `width`.
  button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
}

void set_button_colours(QPushButton* button, const QColor& fill, const QColor& hover, const QColor& text) {
  // Kept as dynamic properties on the button itself, so no subclass is needed to carry them.
  button->setProperty(FILL_PROPERTY, fill);
  button->setProperty(HOVER_PROPERTY, hover);
  button->setProperty(TEXT_PROPERTY, text);
}

void set_text_colour(QWidget* label, const QColor& colour) {
  // Works on a copy of the label's palette and changes one role in it, so the other roles keep
  // their colours.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace installer
