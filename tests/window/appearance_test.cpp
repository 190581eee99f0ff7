// Light or dark as the system says, read before any widget exists.

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/theme.h"

namespace installer::test {
namespace {

#ifdef Q_OS_WIN

// Windows' own app setting, Settings > Personalisation > Colours, wins over the palette.
TEST(SystemAppearance, FollowsWindowsAppMode) {
  QSettings personalise(
      QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
      QSettings::NativeFormat);
  const QVariant before = personalise.value(QStringLiteral("AppsUseLightTheme"));
  personalise.setValue(QStringLiteral("AppsUseLightTheme"), 0);
  personalise.sync();
  EXPECT_EQ(system_appearance(), Appearance::Dark);
  personalise.setValue(QStringLiteral("AppsUseLightTheme"), 1);
  personalise.sync();
  EXPECT_EQ(system_appearance(), Appearance::Light);
  if (before.isValid()) personalise.setValue(QStringLiteral("AppsUseLightTheme"), before);
  else personalise.remove(QStringLiteral("AppsUseLightTheme"));
}

#else

// The platform's palette as a desktop theme gives it: light text on a dark window is dark.
// (The offscreen platform reports no colour scheme of its own, so the palette decides.)
TEST(SystemAppearance, ADarkSystemPaletteReadsAsDark) {
  const QPalette before = QGuiApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  QGuiApplication::setPalette(dark);
  EXPECT_EQ(system_appearance(), Appearance::Dark);

  QPalette light = before;
  light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  light.setColor(QPalette::WindowText, QColor(0x10, 0x10, 0x10));
  QGuiApplication::setPalette(light);
  EXPECT_EQ(system_appearance(), Appearance::Light);
  QGuiApplication::setPalette(before);
}

#endif

}  // namespace
}  // namespace installer::test
