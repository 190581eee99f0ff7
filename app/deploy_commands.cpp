// INSTALL FILES and UNINSTALL FILES: gather the inputs, let the core do the work, report.

#include <QApplication>
#include <QStringList>

#include "app/dialogs.h"
#include "app/modern_installer_app.h"
#include "deploy/deploy.h"
#include "deploy/entries.h"

namespace installer {

namespace {

QString joined(const std::vector<std::string>& items, const QString& separator) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts.push_back(QString::fromStdString(item));
  return texts.join(separator);
}

// The wait cursor while a command works; the window does not respond meanwhile.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Refuses entries that would reach outside the program folder or a category folder,
// before any terminal is touched. True when all entries may be used.
bool entries_acceptable(Dialogs& dialogs, QWidget* parent, const FileLists& lists) {
  const std::vector<std::string> refused = invalid_entries(lists);
  if (refused.empty()) return true;
  dialogs.error(parent, QStringLiteral("Invalid File Names"),
                QStringLiteral("These entries are not file names inside the program folder:\n") +
                    joined(refused, QStringLiteral(", ")));
  return false;
}

// "Success" when every terminal was served; otherwise a warning that names each failure.
void report_outcome(Dialogs& dialogs, QWidget* parent, const QString& summary, const DeployOutcome& outcome) {
  if (outcome.failures.empty()) {
    dialogs.information(parent, QStringLiteral("Success"), summary);
    return;
  }
  QString text = summary + QStringLiteral("\nFailed on %1 terminals:").arg(outcome.failures.size());
  for (const TerminalFailure& failure : outcome.failures)
    text += QStringLiteral("\n%1: %2").arg(QString::fromStdString(failure.name), QString::fromStdString(failure.error));
  dialogs.warning(parent, QStringLiteral("Completed with Errors"), text);
}

}  // namespace

void ModernInstallerApp::remove_files(const std::string& terminal_path, const FileLists& lists) {
  installer::remove_files(terminal_path, lists);
}

void ModernInstallerApp::start_install() {
  const FileLists lists = config_data;  // the saved lists, never the unsaved text of the boxes
  if (!entries_acceptable(dialogs_, this, lists)) return;

  const std::vector<std::string> missing = check_files(context_.program_dir, lists);
  if (!missing.empty()) {
    dialogs_.error(this, QStringLiteral("Missing Files"),
                   QStringLiteral("Files not found:\n") + joined(missing, QStringLiteral(", ")));
    return;
  }
  const std::vector<TerminalInfo> selected = get_selected_terminals();
  if (selected.empty()) {
    dialogs_.warning(this, QStringLiteral("Warning"), QStringLiteral("Please select at least one broker."));
    return;
  }
  DeployOutcome outcome;
  {
    BusyCursor busy;
    outcome = install_to_terminals(context_.program_dir, selected, lists, *context_.diagnostics);
  }
  report_outcome(dialogs_, this, QStringLiteral("Installed successfully to %1 terminals.").arg(outcome.served),
                 outcome);
}

void ModernInstallerApp::start_delete() {
  const FileLists lists = config_data;
  if (!entries_acceptable(dialogs_, this, lists)) return;

  const std::vector<TerminalInfo> selected = get_selected_terminals();
  if (selected.empty()) {
    dialogs_.warning(this, QStringLiteral("Warning"), QStringLiteral("Please select at least one broker."));
    return;
  }
  if (!dialogs_.ask_yes_no(this, QStringLiteral("Confirm"), QStringLiteral("Delete files from selected terminals?")))
    return;
  DeployOutcome outcome;
  {
    BusyCursor busy;
    outcome = uninstall_from_terminals(selected, lists);
  }
  report_outcome(dialogs_, this, QStringLiteral("Deleted files from %1 terminals.").arg(outcome.served), outcome);
}

}  // namespace installer
