// Vormalin Manager: installs the kit beside this executable into MetaTrader 5 terminals.

#include <QApplication>
#include <future>
#include <optional>
#include <vector>

#include "app/added_folder_commands.h"
#include "app/dialogs.h"
#include "app/modern_installer_app.h"
#include "app/theme.h"
#include "app/translation.h"
#include "app/window_geometry.h"
#include "cli/arguments.h"
#include "cli/console.h"
#include "base/log_folder.h"
#include "base/program_dir.h"
#include "deploy/builtin_kit_keys.h"
#include "terminals/added_folders.h"
#include "terminals/environment.h"

int main(int argc, char* argv[]) {
  // An option of the command line runs it instead of the window, before any Qt object exists.
  const std::vector<std::string> arguments = installer::program_arguments(argc, argv);
  if (installer::is_command_line(arguments)) return installer::run_process_command_line(arguments);
  // The window's language: --language CODE, else the system's display languages.
  const std::optional<std::string> language_code = installer::window_language(arguments);

  // The program folder, resolved once: home of installer_config.json and of the kit.
  const std::filesystem::path CURRENT_DIR = installer::resolve_program_dir();
  // The diagnostic lines also go to a small log in the user's local application data
  // folder, since a windowed program has no standard output to show them; the command line
  // writes its failures to the same file.
  const std::filesystem::path log_folder = installer::user_log_folder(installer::LogFolderVariables::from_process());
  const installer::AppContext context{
      .program_dir = CURRENT_DIR,
      .environment = installer::ScanEnvironment::from_process(),
      .log_file = log_folder.empty() ? std::filesystem::path() : log_folder / installer::LOG_FILE_NAME,
      .added_folders_file = installer::added_folders_file(log_folder),
      .kit_keys = installer::builtin_kit_keys(),
  };
  // The terminal scan needs no Qt: it runs while Qt connects to the display and loads its
  // fonts, and is waited for before the window is built (nothing else writes the log meanwhile).
  std::future<std::vector<installer::TerminalInfo>> scan =
      std::async(std::launch::async, [&context] { return installer::AddedFolderCommands::starting_list(context); });

  // The program takes no arguments of Qt's: Qt sees only the program's own name.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication application(qt_argc, argv);
  // Before any widget: every text is worded as the widget is made.
  installer::use_language(application, language_code ? *installer::language_for_tag(*language_code)
                                                     : installer::language_for_system(installer::system_ui_languages()));
  installer::apply_blue_theme(application, installer::system_appearance());

  installer::QtDialogs dialogs;
  installer::ModernInstallerApp window(context, dialogs, scan.get());
  // The 600x850 it asks for, or what a smaller (or more scaled) screen's work area offers.
  installer::fit_to_screen(window, window.size(), window.content_minimum_size());
  window.show();
  return application.exec();
}
