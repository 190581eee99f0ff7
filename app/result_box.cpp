#include "app/result_box.h"

#include "app/failure_text.h"
#include "app/translation.h"

namespace installer {

namespace {

// One terminal's entry: its label, then what became of it.
QString entry(const QString& label, const QString& what) {
  //: One terminal in a result box: %1 is the terminal's name, %2 what became of it.
  return QLatin1Char('\n') + fill_placeholders(QCoreApplication::translate("ResultBoxes", "%1: %2"), {label, what});
}

}  // namespace

ResultBox ResultBoxes::of(DeployCommand command, const DeployOutcome& outcome, const TerminalLabels& labels) {
  const bool install = command == DeployCommand::Install;
  QString done;
  QString cancelled;
  QString failed;
  QString gone;
  QString recovered;
  int failures = 0;
  int not_found = 0;
  for (const TerminalReport& report : outcome.terminals) {
    const QString label = labels(report.terminal);
    // What was put right before the terminal was served: an install interrupted earlier.
    if (!report.recovered.empty()) recovered += entry(label, translated(report.recovered));
    if (report.served()) {
      done += QLatin1Char('\n') + label;
    } else if (report.result == TerminalResult::Cancelled) {
      cancelled += QLatin1Char('\n') + label;
    } else if (report.result == TerminalResult::NotFound) {
      gone += entry(label, failure_text(report.reason, command));
      ++not_found;
    } else {
      failed += entry(label, failure_text(report.reason, command));
      ++failures;
    }
  }
  const int count = static_cast<int>(outcome.terminals.size());
  const bool was_cancelled = !cancelled.isEmpty();
  ResultBox box;
  if (was_cancelled) {
    box.warning = true;
    box.title = tr("Cancelled");
    box.text = install ? tr("Cancelled: installed to %1 of %n terminals.", nullptr, count).arg(outcome.served())
                       : tr("Cancelled: deleted files from %1 of %n terminals.", nullptr, count).arg(outcome.served());
  } else {
    box.warning = failures > 0;
    box.title = failures > 0 ? tr("Completed with Errors") : tr("Success");
    box.text = install ? tr("Installed successfully to %n terminals.", nullptr, outcome.served())
                       : tr("Deleted files from %n terminals.", nullptr, outcome.served());
  }
  if (was_cancelled && !done.isEmpty()) box.text += QStringLiteral("\n\n") + tr("Done:") + done;
  if (was_cancelled) box.text += QStringLiteral("\n\n") + tr("Cancelled, each left as it was:") + cancelled;
  // Every failed terminal with its whole reason, one per line: the box wraps, scrolls and
  // lets the user copy them.
  if (failures > 0)
    box.text += (was_cancelled ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
                tr("Failed on %n terminals:", nullptr, failures) + failed;
  // Added folders that are gone: neither served nor failed, and the way to be rid of them.
  if (not_found > 0) {
    box.text += QStringLiteral("\n\n") + tr("Not found: %n terminals.", nullptr, not_found) + gone;
    box.text += QLatin1Char('\n') + tr("\"Remove from List\" (right-click the row) takes such a folder off the list.");
  }
  if (!recovered.isEmpty()) box.text += QStringLiteral("\n\n") + tr("Interrupted installs put right first:") + recovered;
  return box;
}

}  // namespace installer
