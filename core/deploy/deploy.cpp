#include "deploy/deploy.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <system_error>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/category_folders.h"
#include "deploy/deploy_progress.h"
#include "deploy/failure_reason.h"
#include "deploy/file_compare.h"
#include "deploy/kit_contents.h"
#include "deploy/kit_file_reader.h"
#include "deploy/install_plan.h"
#include "deploy/install_unit.h"
#include "deploy/journal.h"
#include "deploy/recovery.h"
#include "deploy/terminal_session.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The checks before a command refuse such a kit before any terminal is touched; this keeps
// the core from ever acting outside the category folders should one get through.
void refuse_if_entries_refused(const Kit& kit) {
  if (!kit.refused.empty())
    throw FsError(path_from_utf8(kit.refused.front()), std::make_error_code(std::errc::invalid_argument));
}

}  // namespace

std::string_view result_word(TerminalResult result) {
  switch (result) {
    case TerminalResult::Changed: return "changed";
    case TerminalResult::Unchanged: return "unchanged";
    case TerminalResult::Failed: return "failed";
    case TerminalResult::NotFound: return "not_found";
    case TerminalResult::Cancelled: return "cancelled";
  }
  return "failed";
}

KitWork install_kit(const Kit& kit, const fs::path& terminal_dir, const DeployOptions& options) {
  refuse_if_entries_refused(kit);
  // Before anything is touched: the journal of this kit must be one the next run reads back.
  if (!journal_would_fit(kit.files)) throw MessageError(journal_too_large(kit.files.size()));
  // A data folder deleted since the scan is made anew, as the category folders are, by the
  // same walk that opens it; this copy alone, an interrupted install put right.
  TerminalSession session(TerminalFolder::open(terminal_dir, true), kit, TerminalSession::Purpose::Install);
  KitWork work{TerminalResult::Changed, session.recovered().told(), {}};
  // Is the kit already in place: decided under the lock, after the recovery, so that nothing
  // can change in between.
  if (!options.force && kit_in_place(kit, session.terminal(), options.progress)) {
    if (work.recovered.empty()) work.result = TerminalResult::Unchanged;
    session.finish({});
    return work;
  }
  // What is there now, looked up once the install is sure to write (a kit in place is
  // compared once, above, not again here).
  work.changes = kit_changes(DeployCommand::Install, kit, terminal_dir, options.force, options.progress);
  try {
    InstallUnit unit(session, options.progress, options.cancel);  // undoes everything below if anything fails
    for (const Category category : ALL_CATEGORIES) unit.ensure_folder(category);
    // A kit file that is its own target (the program folder is that category folder) is in
    // place: replacing the "earlier copy" would delete the kit. Looked at through the
    // terminal's open folder, under the same link rules.
    CategoryFolders folders(session.terminal());
    for (std::size_t i = 0; i < kit.files.size(); ++i) {
      const KitFile& file = kit.files[i];
      const TerminalFolder* folder = folders.open(file.category, false);
      const OpenKitFile* opened =
          options.opened != nullptr && i < options.opened->size() ? (*options.opened)[i].get() : nullptr;
      if (folder == nullptr || !is_kit_file_itself(file.source, *folder, file.target_name)) unit.stage(file, opened);
    }
    unit.put_in_place();
    session.finish(unit.folders_written());  // durable before it is told
  } catch (const CommandCancelled&) {
    // The unit is undone by now; what the recovery at the start did still happened.
    throw CommandCancelled(work.recovered);
  }
  return work;
}

KitWork uninstall_kit(const Kit& kit, const fs::path& terminal_dir) {
  refuse_if_entries_refused(kit);
  std::optional<TerminalFolder> terminal = TerminalFolder::open_if_there(terminal_dir);
  if (!terminal) return {TerminalResult::Unchanged, {}, {}};  // nothing there to remove
  // Writes nothing at all, not even a token into the lock file: a full disk never stops it.
  TerminalSession session(std::move(*terminal), kit, TerminalSession::Purpose::Uninstall);
  KitWork work{TerminalResult::Unchanged, session.recovered().told(), {}};
  if (!work.recovered.empty()) work.result = TerminalResult::Changed;
  CategoryFolders folders(session.terminal());
  std::vector<const TerminalFolder*> written;
  for (const KitFile& file : kit.files) {
    const TerminalFolder* folder = folders.open(file.category, false);
    if (folder == nullptr) continue;
    switch (folder->examine(file.target_name).kind) {
      case FolderEntry::Kind::Absent: break;
      case FolderEntry::Kind::Folder:
        throw FsError(folder->path() / file.target_name, std::make_error_code(std::errc::is_a_directory));
      default:
        folder->remove_file(file.target_name);
        work.result = TerminalResult::Changed;
        work.changes.push_back({kit.target(terminal_dir, file), KitChange::Removed});
        if (std::find(written.begin(), written.end(), folder) == written.end()) written.push_back(folder);
    }
  }
  session.finish(written);  // a reported uninstall survives a power cut
  return work;
}

std::vector<std::string> check_files(const fs::path& program_dir, const FileLists& lists) {
  return prepare_kit(program_dir, lists).missing;
}

void remove_files(const std::string& terminal_path, const FileLists& lists) {
  // The removal needs no kit file: any program folder gives the same targets.
  uninstall_kit(prepare_kit(fs::path(), lists), path_from_utf8(terminal_path));
}

int DeployOutcome::served() const {
  return static_cast<int>(std::count_if(terminals.begin(), terminals.end(), [](const TerminalReport& report) { return report.served(); }));
}

int DeployOutcome::count(TerminalResult result) const {
  return static_cast<int>(std::count_if(terminals.begin(), terminals.end(),
                                        [&](const TerminalReport& report) { return report.result == result; }));
}

std::vector<TerminalReport> DeployOutcome::failures() const {
  std::vector<TerminalReport> failed;
  std::copy_if(terminals.begin(), terminals.end(), std::back_inserter(failed),
               [](const TerminalReport& report) { return report.result == TerminalResult::Failed; });
  return failed;
}

namespace {

// Runs the command on one terminal; a failure or a stop ends up in the report. False when a
// kit file was rewritten while it was copied: the run goes no further.
bool serve(DeployCommand command, const Kit& kit, const DeployOptions& options, TerminalReport& report) {
  const TerminalInfo& terminal = report.terminal;
  if (is_gone(terminal)) {  // an added folder that holds no MQL5: touched in no way
    report.result = TerminalResult::NotFound;
    report.reason = gone_reason(terminal);
    return true;
  }
  try {
    const fs::path terminal_dir = path_from_utf8(terminal.path);
    // An uninstall is quick and not journaled: once started it runs to its end.
    KitWork work =
        command == DeployCommand::Install ? install_kit(kit, terminal_dir, options) : uninstall_kit(kit, terminal_dir);
    report.result = work.result;
    report.recovered = work.recovered;
    if (work.result == TerminalResult::Changed) report.changes = std::move(work.changes);
  } catch (const CommandCancelled& cancelled) {
    report.result = TerminalResult::Cancelled;
    report.recovered = cancelled.recovered();
  } catch (const KitFileRewritten& rewritten) {
    report.result = TerminalResult::Failed;
    report.reason = rewritten_reason(kit, rewritten.path());
    return false;
  } catch (const std::exception& error) {
    report.result = TerminalResult::Failed;
    report.reason = failure_reason(terminal, error);
  }
  return true;
}

}  // namespace

DeployOutcome deploy_to_terminals(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& terminals,
                                  const DeployOptions& options, const TerminalDone& done) {
  DeployOutcome outcome;
  const int count = static_cast<int>(terminals.size());
  bool kit_intact = true;
  for (const TerminalInfo& terminal : terminals) {
    const int index = static_cast<int>(outcome.terminals.size());
    if (options.dry_run) {
      outcome.terminals.push_back(predict_terminal(command, kit, terminal, options));
    } else {
      TerminalReport& report = outcome.terminals.emplace_back(TerminalReport{terminal, TerminalResult::Changed, {}, {}, {}});
      if (stop_requested(options.cancel) || !kit_intact) {
        report.result = TerminalResult::Cancelled;  // not started: untouched
      } else {
        if (options.progress != nullptr) options.progress->terminal_started(index, count, terminal);
        kit_intact = serve(command, kit, options, report);
      }
    }
    const TerminalReport& report = outcome.terminals.back();
    if (options.progress != nullptr) options.progress->terminal_done(report);
    if (done) done(report);
  }
  return outcome;
}

}  // namespace installer
