#include "app/modern_installer_app.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/added_folder_commands.h"
#include "app/dialogs.h"
#include "app/install_page.h"
#include "app/qt_text.h"
#include "app/settings_page.h"
#include "app/theme.h"
#include "base/log_file.h"
#include "base/text.h"
#include "config/config_store.h"
#include "deploy/command_checks.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "terminals/discovery.h"

namespace installer {

namespace {

constexpr int WINDOW_WIDTH = 600;
constexpr int WINDOW_HEIGHT = 850;
constexpr int TAB_VIEW_MARGIN = 20;
constexpr int FOOTER_MARGIN = 5;

const char* const FOOTER_TEXT = "\u00A9 2026 Vormalin. All rights reserved.";

// The wait cursor while a command works; the window does not respond meanwhile.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

ModernInstallerApp::ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ModernInstallerApp"));
  setWindowTitle(QStringLiteral("Vormalin Manager (Reset Support)"));
  resize(WINDOW_WIDTH, WINDOW_HEIGHT);

  // Loaded before the tabs: the File Settings tab fills its boxes from it. A missing file
  // is written with the defaults here, so it exists from the first start on.
  LoadedConfig loaded = load_config(context_.program_dir);
  if (loaded.write_error) write_diagnostic(context_, *loaded.write_error);
  // A damaged file is used silently as the defaults, as ever; support finds why in the log.
  if (loaded.problem && !context_.log_file.empty()) append_log_line(context_.log_file, *loaded.problem);
  config_data_ = std::move(loaded.lists);
  prepare_current_kit();

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, FOOTER_MARGIN);
  layout->setSpacing(0);
  tabview_ = new QTabWidget(central);
  tabview_->setObjectName(QStringLiteral("tabview"));
  layout->addWidget(tabview_, 1);
  setCentralWidget(central);

  setup_install_tab();  // runs the one terminal scan
  setup_settings_tab();
  tabview_->setCurrentWidget(tab_install_);

  // The footer sits in the window itself, under the tab view; its margins and the tab
  // view's add up.
  layout->addSpacing(TAB_VIEW_MARGIN + FOOTER_MARGIN);
  lbl_footer_ = new QLabel(QString::fromUtf8(FOOTER_TEXT), central);
  lbl_footer_->setObjectName(QStringLiteral("lbl_footer"));
  QFont footer_font = lbl_footer_->font();
  footer_font.setPixelSize(10);
  footer_font.setBold(false);
  lbl_footer_->setFont(footer_font);
  set_text_colour(lbl_footer_, QColor(0x99, 0x99, 0x99));  // gray60
  layout->addWidget(lbl_footer_, 0, Qt::AlignHCenter);
}

ModernInstallerApp::~ModernInstallerApp() = default;

void ModernInstallerApp::setup_install_tab() {
  // The only scan of the run: only the folders the user adds or removes change the list.
  RememberedFolders remembered;
  tab_install_ = new InstallPage(AddedFolderCommands::starting_list(context_, remembered),
                                 [this](const TerminalInfo& terminal) { return row_status(terminal); }, tabview_);
  new AddedFolderCommands(tab_install_, context_, std::move(remembered), dialogs_, this);
  tab_install_->setObjectName(QStringLiteral("tab_install"));
  tabview_->addTab(tab_install_, QStringLiteral("Installation"));
  connect(tab_install_, &InstallPage::install_requested, this, &ModernInstallerApp::start_install);
  connect(tab_install_, &InstallPage::uninstall_requested, this, &ModernInstallerApp::start_delete);
}

void ModernInstallerApp::setup_settings_tab() {
  tab_settings_ = new SettingsPage(config_data_, this, tabview_);
  tab_settings_->setObjectName(QStringLiteral("tab_settings"));
  tabview_->addTab(tab_settings_, QStringLiteral("File Settings"));
  connect(tab_settings_, &SettingsPage::save_requested, this, &ModernInstallerApp::save_settings_ui);
  connect(tab_settings_, &SettingsPage::reset_requested, this, &ModernInstallerApp::reset_to_default);
}

const Kit& ModernInstallerApp::prepare_current_kit() {
  kit_ = prepare_kit(context_.program_dir, config_data_);
  return kit_;
}

TerminalListModel::RowStatus ModernInstallerApp::row_status(const TerminalInfo& terminal) const {
  const InstallStatus status = kit_status(kit_, path_from_utf8(terminal.path));
  std::string details;
  for (const Message& line : status_details(status)) details += (details.empty() ? "" : "\n") + line.english();
  return {status_message(status).english(), details};
}

bool ModernInstallerApp::passes_checks(DeployCommand command, const Kit& kit) {
  const std::optional<Refusal> refusal = refusal_before(command, kit);
  if (!refusal) return true;
  dialogs_.error(this, to_qstring(refusal->title), to_qstring(refusal->text));
  return false;
}

void ModernInstallerApp::report_outcome(const QString& summary, const DeployOutcome& outcome) {
  const std::vector<TerminalReport> failures = outcome.failures();
  if (failures.empty()) {
    dialogs_.information(this, QStringLiteral("Success"), summary);
    return;
  }
  // Every failed terminal with its whole reason, one per line: the box wraps, scrolls and
  // lets the user copy them.
  QString text = summary + QStringLiteral("\nFailed on %1 terminals:").arg(failures.size());
  for (const TerminalReport& failure : failures)
    text += QStringLiteral("\n%1: %2").arg(to_qstring(failure.terminal.name), to_qstring(failure.reason.english()));
  dialogs_.warning(this, QStringLiteral("Completed with Errors"), text);
}

void ModernInstallerApp::start_install() { run_deploy_command(DeployCommand::Install); }

void ModernInstallerApp::start_delete() { run_deploy_command(DeployCommand::Uninstall); }

void ModernInstallerApp::run_deploy_command(DeployCommand command) {
  const bool install = command == DeployCommand::Install;
  // The saved lists, never the unsaved text of the boxes; the kit as the folder holds it now.
  const Kit& kit = prepare_current_kit();
  if (!passes_checks(command, kit)) return;
  const std::vector<TerminalInfo> selected = tab_install_->get_selected_terminals();
  if (selected.empty()) {
    dialogs_.warning(this, QStringLiteral("Warning"), QStringLiteral("Please select at least one broker."));
    return;
  }
  if (!install &&
      !dialogs_.ask_yes_no(this, QStringLiteral("Confirm"), QStringLiteral("Delete files from selected terminals?")))
    return;
  DeployOutcome outcome;
  {
    BusyCursor busy;
    outcome = deploy_to_terminals(command, kit, selected, DeployOptions{.force = true});  // the buttons always write
  }
  if (install) {  // only the install writes a diagnostic line per failed terminal
    for (const TerminalReport& failure : outcome.failures())
      write_diagnostic(context_, "Error at " + failure.terminal.name + ": " + failure.reason.english());
  }
  tab_install_->refresh_statuses(selected);
  report_outcome((install ? QStringLiteral("Installed successfully to %1 terminals.")
                          : QStringLiteral("Deleted files from %1 terminals."))
                     .arg(outcome.served()),
                 outcome);
}

void ModernInstallerApp::save_settings_ui() {
  // The new lists are in use from here on, also when the file cannot take them.
  config_data_ = tab_settings_->cleaned_lists();
  tab_settings_->set_saved_lists(config_data_);
  const Kit& kit = prepare_current_kit();
  tab_install_->refresh_statuses();
  // Saved as asked; what INSTALL FILES will meet is said now, not at the next install.
  QString text = QStringLiteral("Settings saved successfully!");
  if (const std::string warnings = install_warnings(kit); !warnings.empty())
    text += QStringLiteral("\n\n") + to_qstring(warnings);
  write_config_and_report(QStringLiteral("Saved"), text);
}

void ModernInstallerApp::reset_to_default() {
  if (!dialogs_.ask_yes_no(this, QStringLiteral("Confirm Reset"),
                           QStringLiteral("Are you sure you want to reset all file lists to default?\n"
                                          "This will overwrite your current saved settings."))) {
    return;
  }
  config_data_ = DEFAULT_CONFIG;
  prepare_current_kit();
  tab_settings_->show_lists(config_data_);
  tab_settings_->set_saved_lists(config_data_);
  tab_install_->refresh_statuses();
  // Memory and boxes hold the defaults either way; the box tells whether the file does too.
  write_config_and_report(QStringLiteral("Reset"), QStringLiteral("Settings have been reset to default."));
}

void ModernInstallerApp::write_config_and_report(const QString& title, const QString& text) {
  const SaveResult saved = save_config(context_.program_dir, config_data_);
  if (saved.ok()) {
    dialogs_.information(this, title, text);
    return;
  }
  write_diagnostic(context_, saved.error);
  dialogs_.error(this, QStringLiteral("Error"), QStringLiteral("Could not save settings.\n") + to_qstring(saved.error));
}

}  // namespace installer
