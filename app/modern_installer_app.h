#pragma once
// The one main window: two tabs ("Installation", "File Settings") and a footer. It owns the
// current configuration, the message boxes and the commands; the pages own their widgets,
// and every file operation is the core's.

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/terminal_list_model.h"
#include "base/message.h"
#include "config/file_lists.h"
#include "deploy/kit.h"
#include "deploy/kit_signature.h"
#include "terminals/terminal_info.h"

class QCloseEvent;
class QLabel;
class QShortcut;
class QTabWidget;

namespace installer {

class DeployRun;
class Dialogs;
class StatusReader;
struct TerminalStatus;
struct InstallStatus;
class InstallPage;
class SystemProgress;
struct DeployOutcome;
enum class DeployCommand;
class SettingsPage;

class ModernInstallerApp final : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the configuration (writing the defaults on a first start), runs the one terminal
  // scan and builds both tabs.
  ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent = nullptr);
  // The same with the list the scan made already (AddedFolderCommands::starting_list of this
  // context): main runs it beside Qt's own start.
  ModernInstallerApp(AppContext context, Dialogs& dialogs, std::vector<TerminalInfo> terminals, QWidget* parent = nullptr);
  ~ModernInstallerApp() override;

  // What the window's content needs to show every control whole; on a smaller screen the
  // window is smaller and its content scrolls (fit_to_screen).
  QSize content_minimum_size() const;

  // True while an install or uninstall runs (on its own thread).
  bool command_running() const { return run_ != nullptr; }
  // True while the terminals' statuses are read (on a thread of their own).
  bool statuses_reading() const;

 protected:
  // Coming to the front: the statuses are read again (another copy may have worked meanwhile).
  void changeEvent(QEvent* event) override;
  // While a command runs: asks whether to cancel it, then closes once the terminal in
  // progress is whole.
  void closeEvent(QCloseEvent* event) override;

 private:
  void setup_install_tab(std::vector<TerminalInfo> terminals);
  void setup_settings_tab();
  void start_install();
  void start_delete();
  // The checks, the ticked terminals, the question before an uninstall, then the work on a
  // thread of its own while the progress view shows it.
  void run_deploy_command(DeployCommand command);
  // The commands and ticks off, the progress view and the system's progress on, or back.
  void set_running(bool running);
  // Cancel or Escape: stop after the terminal in progress is whole.
  void cancel_run();
  void run_finished();
  // The log lines, the statuses and the result box of a finished run.
  void finish_run();
  void save_settings_ui();
  void reset_to_default();

  // Writes config_data_; shows `title` and `text` when that worked, the "Error" box with the
  // system's reason when it did not.
  void write_config_and_report(const QString& title, const QString& text);
  // The kit of config_data_ as the program folder holds it now, also kept for the statuses.
  const Kit& prepare_current_kit();
  // The checks before `command`: false, after showing the box of the first that fails.
  bool passes_checks(DeployCommand command, const Kit& kit);
  // Reads the statuses of these terminals (all rows when none is given) off the window's
  // thread; nothing while a command runs, whose end reads them all.
  void read_statuses(std::vector<TerminalInfo> terminals = {});
  void show_statuses(const std::vector<TerminalStatus>& statuses);
  static TerminalListModel::RowStatus row_status(const InstallStatus& status);
  // Once the terminals are chosen: asks (default No) about a kit or entries Vormalin did not
  // sign; false when the install must not run. The run itself hashes the signed files.
  bool accepts_signature();

  AppContext context_;
  Dialogs& dialogs_;
  FileLists config_data_;  // the lists in use: replaced whole by a save or a reset
  Kit kit_;                // what config_data_ names, as last looked up in the program folder
  KitSignature kit_signature_;  // kit_'s signature, checked as a command starts
  QTabWidget* tabview_ = nullptr;
  InstallPage* tab_install_ = nullptr;
  SettingsPage* tab_settings_ = nullptr;
  QLabel* lbl_footer_ = nullptr;
  QWidget* content_ = nullptr;  // everything the window shows, inside a scroll area
  QShortcut* escape_ = nullptr;  // cancels a running command
  StatusReader* status_reader_ = nullptr;
  DeployRun* run_ = nullptr;     // the command running now, if any
  std::unique_ptr<SystemProgress> system_progress_;
  bool closing_ = false;         // the window closes once the run has ended
  bool asking_to_close_ = false;  // the question before closing is open
  bool finish_waiting_ = false;   // the run ended while that question was open
};

}  // namespace installer
