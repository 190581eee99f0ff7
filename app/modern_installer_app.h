#pragma once
// The one main window: two tabs ("Installation", "File Settings") and a footer. It owns the
// current configuration, the message boxes and the commands; the pages own their widgets,
// and every file operation is the core's.

#include <QMainWindow>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/terminal_list_model.h"
#include "base/message.h"
#include "config/file_lists.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

class QLabel;
class QTabWidget;

namespace installer {

class Dialogs;
class InstallPage;
struct DeployOutcome;
enum class DeployCommand;
class SettingsPage;

class ModernInstallerApp final : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the configuration (writing the defaults on a first start), runs the one terminal
  // scan and builds both tabs.
  ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent = nullptr);
  ~ModernInstallerApp() override;

  // What the window's content needs to show every control whole; on a smaller screen the
  // window is smaller and its content scrolls (fit_to_screen).
  QSize content_minimum_size() const;

 private:
  void setup_install_tab();
  void setup_settings_tab();
  void start_install();
  void start_delete();
  // The checks, the ticked terminals, the question before an uninstall, the work and its box.
  void run_deploy_command(DeployCommand command);
  void save_settings_ui();
  void reset_to_default();

  // Writes config_data_; shows `title` and `text` when that worked, the "Error" box with the
  // system's reason when it did not.
  void write_config_and_report(const QString& title, const QString& text);
  // The kit of config_data_ as the program folder holds it now, also kept for the statuses.
  const Kit& prepare_current_kit();
  // The checks before `command`: false, after showing the box of the first that fails.
  bool passes_checks(DeployCommand command, const Kit& kit);
  void report_outcome(const QString& summary, const DeployOutcome& outcome);
  // "<terminal>: <reason>", one line of the failures' list.
  static QString failure_line(const TerminalInfo& terminal, const Message& reason);
  TerminalListModel::RowStatus row_status(const TerminalInfo& terminal) const;

  AppContext context_;
  Dialogs& dialogs_;
  FileLists config_data_;  // the lists in use: replaced whole by a save or a reset
  Kit kit_;                // what config_data_ names, as last looked up in the program folder
  QTabWidget* tabview_ = nullptr;
  InstallPage* tab_install_ = nullptr;
  SettingsPage* tab_settings_ = nullptr;
  QLabel* lbl_footer_ = nullptr;
  QWidget* content_ = nullptr;  // everything the window shows, inside a scroll area
};

}  // namespace installer
