// The window tests run on Qt's offscreen platform, in one QApplication for the whole run.

#include <QApplication>
#include <gtest/gtest.h>

#include "app/theme.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  installer::apply_blue_theme(application, installer::Appearance::Light);
  return RUN_ALL_TESTS();
}
