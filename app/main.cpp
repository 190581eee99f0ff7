// Vormalin Manager: installs the kit beside this executable into MetaTrader 5 terminals.

#include <QApplication>

#include "app/dialogs.h"
#include "app/modern_installer_app.h"
#include "app/theme.h"
#include "config/program_dir.h"
#include "terminals/environment.h"

int main(int argc, char* argv[]) {
  // The program takes no arguments: Qt sees only the program's own name.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication application(qt_argc, argv);
  installer::apply_blue_theme(application, installer::system_appearance());

  // The program folder, resolved once: home of installer_config.json and of the kit.
  const std::filesystem::path CURRENT_DIR = installer::resolve_program_dir();
  const installer::AppContext context{
      .program_dir = CURRENT_DIR,
      .environment = installer::ScanEnvironment::from_process(),
  };
  installer::QtDialogs dialogs;
  installer::ModernInstallerApp window(context, dialogs);
  window.show();
  return application.exec();
}
