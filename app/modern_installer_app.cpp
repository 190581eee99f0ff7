#include "app/modern_installer_app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/added_folder_commands.h"
#include "app/deploy_run.h"
#include "app/dialogs.h"
#include "app/install_page.h"
#include "app/kit_line.h"
#include "app/progress_view.h"
#include "app/result_box.h"
#include "app/system_progress.h"
#include "app/qt_text.h"
#include "app/settings_page.h"
#include "app/status_reader.h"
#include "app/theme.h"
#include "app/tooltip_text.h"
#include "app/translation.h"
#include "base/log_file.h"
#include "base/text.h"
#include "config/config_store.h"
#include "deploy/command_checks.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/kit_contents.h"
#include "terminals/discovery.h"
#include "terminals/display_names.h"

namespace installer {

namespace {

constexpr int WINDOW_WIDTH = 600;
constexpr int WINDOW_HEIGHT = 850;
constexpr int TAB_VIEW_MARGIN = 20;
constexpr int FOOTER_MARGIN = 5;

}  // namespace

ModernInstallerApp::ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent)
    : ModernInstallerApp(context, dialogs, AddedFolderCommands::starting_list(context), parent) {}

ModernInstallerApp::ModernInstallerApp(AppContext context, Dialogs& dialogs, std::vector<TerminalInfo> terminals,
                                       QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ModernInstallerApp"));
  setWindowTitle(tr("Vormalin Manager (Reset Support)"));
  resize(WINDOW_WIDTH, WINDOW_HEIGHT);

  // Loaded before the tabs: the File Settings tab fills its boxes from it. A missing file
  // is written with the defaults here, so it exists from the first start on.
  LoadedConfig loaded = load_config(context_.program_dir);
  if (loaded.write_error) write_diagnostic(context_, *loaded.write_error);
  // A damaged file is used silently as the defaults, as ever; support finds why in the log.
  if (loaded.problem && !context_.log_file.empty()) append_log_line(context_.log_file, *loaded.problem);
  config_data_ = std::move(loaded.lists);
  prepare_current_kit();

  // The content scrolls only on a screen too small for it (a laptop at 200 %); elsewhere the
  // scroll area shows nothing of its own.
  auto* window_scroll = new QScrollArea(this);
  window_scroll->setObjectName(QStringLiteral("windowScroll"));
  window_scroll->setFocusPolicy(Qt::NoFocus);
  window_scroll->setWidgetResizable(true);
  window_scroll->setFrameShape(QFrame::NoFrame);
  window_scroll->viewport()->setAutoFillBackground(false);
  auto* central = new QWidget(window_scroll);
  content_ = central;
  central->setObjectName(QStringLiteral("centralWidget"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, FOOTER_MARGIN);
  layout->setSpacing(0);
  tabview_ = new QTabWidget(central);
  tabview_->setObjectName(QStringLiteral("tabview"));
  layout->addWidget(tabview_, 1);
  window_scroll->setWidget(central);
  setCentralWidget(window_scroll);

  setup_install_tab(std::move(terminals));
  setup_settings_tab();
  tabview_->setCurrentWidget(tab_install_);

  // The footer sits in the window itself, under the tab view; its margins and the tab
  // view's add up.
  layout->addSpacing(TAB_VIEW_MARGIN + FOOTER_MARGIN);
  lbl_footer_ = new QLabel(tr("\u00A9 2026 Vormalin. All rights reserved."), central);
  lbl_footer_->setObjectName(QStringLiteral("lbl_footer"));
  QFont footer_font = lbl_footer_->font();
  footer_font.setPixelSize(10);
  footer_font.setBold(false);
  lbl_footer_->setFont(footer_font);
  set_text_colour(lbl_footer_, QColor(0x99, 0x99, 0x99));  // gray60
  layout->addWidget(lbl_footer_, 0, Qt::AlignHCenter);

  // The statuses, as read off this thread; the first read starts now, the list shows meanwhile.
  status_reader_ = new StatusReader([this](const std::vector<TerminalStatus>& statuses) { show_statuses(statuses); }, this);
  auto* refresh_key = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(refresh_key, &QShortcut::activated, this, [this] { read_statuses(); });
  connect(tab_install_, &InstallPage::refresh_requested, this, [this] { read_statuses(); });
  connect(tab_install_, &InstallPage::terminal_added, this,
          [this](const TerminalInfo& terminal) { read_statuses({terminal}); });
  read_statuses();

  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape_->setEnabled(false);  // only while a command runs
  connect(escape_, &QShortcut::activated, this, &ModernInstallerApp::cancel_run);
  connect(tab_install_->progress_view(), &ProgressView::cancel_requested, this, &ModernInstallerApp::cancel_run);
}

// A run still working is stopped and waited for (DeployRun's destructor): no terminal is
// left torn, also when the window goes without closeEvent.
ModernInstallerApp::~ModernInstallerApp() = default;

QSize ModernInstallerApp::content_minimum_size() const { return content_->minimumSizeHint(); }

void ModernInstallerApp::setup_install_tab(std::vector<TerminalInfo> terminals) {
  // The only scan of the run: only the folders the user adds or removes change the list.
  tab_install_ = new InstallPage(std::move(terminals), tabview_);
  new AddedFolderCommands(tab_install_, context_, dialogs_, this);
  tab_install_->setObjectName(QStringLiteral("tab_install"));
  tabview_->addTab(tab_install_, tr("Installation"));
  connect(tab_install_, &InstallPage::install_requested, this, &ModernInstallerApp::start_install);
  connect(tab_install_, &InstallPage::uninstall_requested, this, &ModernInstallerApp::start_delete);
  tab_install_->set_kit_line(kit_line(kit_signature_));
}

void ModernInstallerApp::setup_settings_tab() {
  tab_settings_ = new SettingsPage(config_data_, this, tabview_);
  tab_settings_->setObjectName(QStringLiteral("tab_settings"));
  tab_settings_->set_entries_outside_signed_kit(entries_outside_signed_kit(kit_, kit_signature_));
  tabview_->addTab(tab_settings_, tr("File Settings"));
  connect(tab_settings_, &SettingsPage::save_requested, this, &ModernInstallerApp::save_settings_ui);
  connect(tab_settings_, &SettingsPage::reset_requested, this, &ModernInstallerApp::reset_to_default);
}

const Kit& ModernInstallerApp::prepare_current_kit() {
  kit_ = prepare_kit(context_.program_dir, config_data_);
  kit_signature_ = check_kit_signature(kit_, context_.kit_keys);
  if (tab_install_ != nullptr) tab_install_->set_kit_line(kit_line(kit_signature_));
  if (tab_settings_ != nullptr) tab_settings_->set_entries_outside_signed_kit(entries_outside_signed_kit(kit_, kit_signature_));
  return kit_;
}

TerminalListModel::RowStatus ModernInstallerApp::row_status(const InstallStatus& status) {
  QStringList details;
  for (const Message& line : status_details(status)) details.push_back(TooltipText::detail(line));
  return {status.state, translated(status_message(status)), details.join(QLatin1Char('\n'))};
}

bool ModernInstallerApp::statuses_reading() const { return status_reader_->reading(); }

void ModernInstallerApp::read_statuses(std::vector<TerminalInfo> terminals) {
  if (run_ != nullptr) return;
  if (terminals.empty()) terminals = tab_install_->terminals();
  if (terminals.empty()) return;
  status_reader_->read(kit_, std::move(terminals));
}

void ModernInstallerApp::show_statuses(const std::vector<TerminalStatus>& statuses) {
  std::vector<std::pair<std::string, TerminalListModel::RowStatus>> shown;
  shown.reserve(statuses.size());
  for (const TerminalStatus& read : statuses) shown.emplace_back(read.terminal.path, row_status(read.status));
  tab_install_->set_statuses(shown);
}

void ModernInstallerApp::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) read_statuses();
}

bool ModernInstallerApp::passes_checks(DeployCommand command, const Kit& kit) {
  std::optional<Refusal> refusal = refusal_before(command, kit);
  // Uninstall removes what the lists name and needs no signature.
  if (!refusal && command == DeployCommand::Install) refusal = signature_refusal(kit_signature_);
  if (!refusal) return true;
  dialogs_.error(this, translated(refusal->title), translated(refusal->text));
  return false;
}

bool ModernInstallerApp::accepts_signature() {
  if (const std::optional<Refusal> question = unsigned_kit_question(kit_signature_)) {
    if (!dialogs_.ask_risky(this, translated(question->title),
                            translated(question->text) + QStringLiteral("\n\n") + tr("Install it anyway?")))
      return false;
  }
  return true;  // the files themselves are hashed by the run, on its own thread
}

void ModernInstallerApp::start_install() { run_deploy_command(DeployCommand::Install); }

void ModernInstallerApp::start_delete() { run_deploy_command(DeployCommand::Uninstall); }

void ModernInstallerApp::run_deploy_command(DeployCommand command) {
  if (run_ != nullptr) return;  // the buttons are off meanwhile; a queued click finds this
  const bool install = command == DeployCommand::Install;
  // The saved lists, never the unsaved text of the boxes; the kit as the folder holds it now.
  const Kit& kit = prepare_current_kit();
  if (!passes_checks(command, kit)) return;
  std::vector<TerminalInfo> selected = tab_install_->get_selected_terminals();
  if (selected.empty()) {
    dialogs_.warning(this, tr("Warning"), tr("Please select at least one broker."));
    return;
  }
  if (install && !accepts_signature()) return;
  if (!install &&
      !dialogs_.ask_yes_no(this, tr("Confirm"), tr("Delete files from selected terminals?")))
    return;
  const int count = static_cast<int>(selected.size());
  status_reader_->stop();  // no read beside the command: it reads each terminal it is done with
  run_ = new DeployRun(command, kit, kit_signature_, std::move(selected), context_.deploy_observer, this);
  // On the command's thread, between two terminals: the row shows what is there now.
  run_->on_terminal_done([this, kit](const TerminalReport& report) {
    if (report.result == TerminalResult::Cancelled) return;  // left as it was
    std::vector<TerminalStatus> read{{report.terminal, terminal_status(kit, report.terminal)}};
    QMetaObject::invokeMethod(this, [this, read = std::move(read)] { show_statuses(read); }, Qt::QueuedConnection);
  });
  connect(run_, &DeployRun::progressed, tab_install_->progress_view(), &ProgressView::show_progress);
  connect(run_, &DeployRun::progressed, this,
          [this](const ProgressSnapshot& progress) { system_progress_->show(progress.fraction); });
  connect(run_, &DeployRun::finished, this, &ModernInstallerApp::run_finished);
  tab_install_->progress_view()->begin(command, count, TerminalLabels(tab_install_->terminals()));
  set_running(true);
  run_->start();
}

void ModernInstallerApp::set_running(bool running) {
  tab_install_->set_commands_enabled(!running);
  tab_settings_->set_commands_enabled(!running);
  escape_->setEnabled(running);
  if (running) {
    system_progress_ = std::make_unique<SystemProgress>(static_cast<std::uintptr_t>(effectiveWinId()));
  } else {
    system_progress_.reset();
    tab_install_->progress_view()->end();
  }
}

void ModernInstallerApp::cancel_run() {
  if (run_ == nullptr || run_->cancelling()) return;
  run_->cancel();
  tab_install_->progress_view()->show_cancelling();
  system_progress_->show_stopping();
}

void ModernInstallerApp::run_finished() {
  // The question before closing is still open: its answer decides what comes next.
  if (asking_to_close_) {
    finish_waiting_ = true;
    return;
  }
  finish_run();
}

void ModernInstallerApp::finish_run() {
  const DeployCommand command = run_->command();
  const DeployOutcome outcome = run_->outcome();
  const DeployRun* finished = run_;
  run_->deleteLater();
  run_ = nullptr;
  finish_waiting_ = false;
  set_running(false);
  if (const std::optional<Refusal>& refusal = finished->refusal()) {  // no terminal was touched
    if (!closing_) dialogs_.error(this, translated(refusal->title), translated(refusal->text));
    else close();
    return;
  }
  const bool install = command == DeployCommand::Install;
  for (const TerminalReport& report : outcome.terminals) {
    if (!report.recovered.empty() && !context_.log_file.empty())
      append_log_line(context_.log_file, "Recovered " + report.terminal.name + ": " + report.recovered.english());
  }
  if (install) {  // only the install writes a diagnostic line per failed terminal
    for (const TerminalReport& failure : outcome.failures())
      write_diagnostic(context_, "Error at " + failure.terminal.name + ": " + failure.reason.english());
  }
  if (closing_) {  // the user closed the window and said so: no box, just go
    close();
    return;
  }
  read_statuses();  // all of them: another copy may have worked meanwhile
  const ResultBox box = ResultBoxes::of(command, outcome, TerminalLabels(tab_install_->terminals()));
  if (box.warning) dialogs_.warning(this, box.title, box.text);
  else dialogs_.information(this, box.title, box.text);
}

void ModernInstallerApp::closeEvent(QCloseEvent* event) {
  if (run_ == nullptr) {
    QMainWindow::closeEvent(event);
    return;
  }
  event->ignore();  // closed by finish_run once the terminal in progress is whole
  if (closing_ || asking_to_close_) return;
  if (!run_->cancelling()) {
    asking_to_close_ = true;
    const bool stop = dialogs_.ask_yes_no(
        this, tr("Cancel?"),
        run_->command() == DeployCommand::Install
            ? tr("Files are still being installed.\nCancel the rest and close the window once the terminal in "
                 "progress is finished or put back as it was?")
            : tr("Files are still being deleted.\nCancel the rest and close the window once the terminal in "
                 "progress is done?"));
    asking_to_close_ = false;
    if (!stop) {
      if (finish_waiting_) finish_run();  // it ended meanwhile: its box as usual
      return;
    }
  }
  closing_ = true;
  if (finish_waiting_) {
    finish_run();  // ended while the question was open: nothing left to wait for
    return;
  }
  cancel_run();
  tab_install_->progress_view()->show_closing();
}

void ModernInstallerApp::save_settings_ui() {
  // The new lists are in use from here on, also when the file cannot take them.
  config_data_ = tab_settings_->cleaned_lists();
  tab_settings_->set_saved_lists(config_data_);
  const Kit& kit = prepare_current_kit();
  read_statuses();
  // Saved as asked; what INSTALL FILES will meet is said now, not at the next install.
  QString text = tr("Settings saved successfully!");
  if (const std::optional<Message> warnings = install_warnings(kit)) text += QStringLiteral("\n\n") + translated(*warnings);
  write_config_and_report(tr("Saved"), text);
}

void ModernInstallerApp::reset_to_default() {
  if (!dialogs_.ask_yes_no(this, tr("Confirm Reset"),
                           tr("Are you sure you want to reset all file lists to default?\n"
                              "This will overwrite your current saved settings."))) {
    return;
  }
  config_data_ = DEFAULT_CONFIG;
  prepare_current_kit();
  tab_settings_->show_lists(config_data_);
  tab_settings_->set_saved_lists(config_data_);
  read_statuses();
  // Memory and boxes hold the defaults either way; the box tells whether the file does too.
  write_config_and_report(tr("Reset"), tr("Settings have been reset to default."));
}

void ModernInstallerApp::write_config_and_report(const QString& title, const QString& text) {
  const SaveResult saved = save_config(context_.program_dir, config_data_);
  if (saved.ok()) {
    dialogs_.information(this, title, text);
    return;
  }
  write_diagnostic(context_, saved.error);
  dialogs_.error(this, tr("Error"), tr("Could not save settings.") + QLatin1Char('\n') + translated(saved.message));
}

}  // namespace installer
