#include "cli/run_command.h"

#include <optional>
#include <system_error>

#include "base/escaped_name.h"
#include "base/fs_error.h"
#include "base/log_file.h"
#include "base/shown_path.h"
#include "base/text.h"
#include "cli/arguments.h"
#include "cli/json_report.h"
#include "cli/listed_terminals.h"
#include "cli/message_words.h"
#include "cli/progress_lines.h"
#include "cli/terminal_selection.h"
#include "config/config_store.h"
#include "deploy/command_checks.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/install_plan.h"
#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "deploy/kit_contents.h"
#include "deploy/kit_signature.h"
#include "deploy/recovery.h"
#include "terminals/added_folders.h"
#include "terminals/display_names.h"

#ifndef INSTALLER_VERSION
#error "INSTALLER_VERSION must be defined by the build (the project's version)"
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

// A field of a tab-separated line. A tab, line break or terminal control inside a name (an
// origin.txt may hold any, a Linux folder name too) would split the line or rewrite what the
// reader sees; it is written as an escape, so each name keeps one field and two names never
// look alike.
std::string field(const std::string& text) { return escaped_name(text); }

// The program's own texts of several lines as one (a line break or tab read as a space),
// for a field of a line or an entry of the log; the names in them are escaped already.
std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

// A core message as a field: its names escaped, its own line breaks as spaces.
std::string field(const Message& message) { return one_line(command_line_text(message)); }

// Appends a failure to the log as one line, after the command that met it.
class FailureLog {
 public:
  FailureLog(const std::filesystem::path& file, const std::vector<std::string>& arguments) : file_(file) {
    command_ = "VormalinManager";
    for (const std::string& argument : arguments) command_ += " " + field(argument);
  }
  void write(const std::string& text) const {
    if (!file_.empty()) append_log_line(file_, one_line(command_ + ": " + text));
  }

 private:
  const std::filesystem::path& file_;
  std::string command_;
};

// Where the run reports: the text lines of today, or with --json one document on `out`.
struct Report {
  std::ostream& out;
  std::ostream& err;
  const FailureLog& log;
  bool json = false;
  ReportedRun run;
  KitSignature signature;  // the kit's, for kit.signature
};

// Ends the run before any terminal: the text on standard error (or as the document's error),
// and in the log.
int refuse(const Report& report, std::string_view code, const std::string& text) {
  if (report.json) report.out << json_text(error_document(report.run, code, text, EXIT_REFUSED)) << std::flush;
  else report.err << text << '\n' << std::flush;
  report.log.write(text);
  return EXIT_REFUSED;
}

std::string_view command_word(Command command) {
  switch (command) {
    case Command::List: return "list";
    case Command::Install: return "install";
    case Command::Uninstall: return "uninstall";
    case Command::Recover: return "recover";
    default: return "";
  }
}

// The terminals of a document, with the window's twin suffixes worked out over the whole list
// (a terminal named by a folder the scan did not find has none).
std::vector<ReportedTerminal> reported_terminals(const std::vector<TerminalInfo>& scanned,
                                                 const std::vector<TerminalInfo>& shown) {
  const std::vector<std::string> suffixes = twin_suffixes(scanned);
  std::vector<ReportedTerminal> reported;
  for (const TerminalInfo& terminal : shown) {
    ReportedTerminal& entry = reported.emplace_back();
    entry.terminal = &terminal;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
      if (scanned[i].path == terminal.path) entry.twin_suffix = suffixes[i];
    }
  }
  return reported;
}

// A terminal's status and, where its files were examined, those not in place.
void describe_files(ReportedTerminal& entry, const Kit& kit) {
  entry.status = terminal_status(kit, *entry.terminal);
  switch (entry.status.state) {
    case InstallState::Installed:
    case InstallState::UpdateAvailable:
    case InstallState::PartlyInstalled:
    case InstallState::NotInstalled:
      entry.files = files_out_of_place(kit, path_from_utf8(entry.terminal->path));
      break;
    default: break;  // not examined: interrupted, busy, not found, unknown
  }
}

// The window's rows: the name each shows (twins told apart), so it can be given to --terminal.
void list_terminals(const std::vector<TerminalInfo>& terminals, const Kit& kit, const Report& report) {
  if (report.json) {
    std::vector<ReportedTerminal> reported = reported_terminals(terminals, terminals);
    for (ReportedTerminal& entry : reported) describe_files(entry, kit);
    report.out << json_text(terminals_document(report.run, kit, report.signature, reported, EXIT_ALL_SERVED)) << std::flush;
    return;
  }
  const std::vector<std::string> labels = distinguishing_names_english(terminals);
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const TerminalInfo& terminal = terminals[i];
    const ListedStatus status = listed_status(terminal, kit);
    report.out << field(data_folder_name(terminal)) << '\t' << status.text << '\t' << field(labels[i]) << '\t'
               << field(shown_path(terminal.path));
    if (!status.reason.empty()) report.out << '\t' << field(status.reason);  // why it is Interrupted, Busy or Unknown
    report.out << '\n';
  }
  report.out << std::flush;
}

// A terminal's line: "ok", "failed", "not found" or "cancelled" for a command that ran, the result's word
// for a check ("not found" too); then the reason, or what was put right first.
void print_line(const TerminalReport& done, bool check, std::ostream& out) {
  const bool failed = done.result == TerminalResult::Failed;
  const bool not_found = done.result == TerminalResult::NotFound;
  const std::string word = check && !not_found                         ? std::string(result_word(done.result))
                           : failed                                    ? "failed"
                           : not_found                                 ? "not found"
                           : done.result == TerminalResult::Cancelled ? "cancelled"
                                                                       : "ok";
  out << word << '\t' << field(data_folder_name(done.terminal)) << '\t' << field(done.terminal.name);
  if (failed || not_found) out << '\t' << field(done.reason);
  else if (!done.recovered.empty()) out << '\t' << field(done.recovered);
  out << '\n' << std::flush;
}

void print_summary(DeployCommand command, const DeployOutcome& outcome, bool check, std::ostream& out) {
  if (check) {
    const int not_found = outcome.count(TerminalResult::NotFound);
    out << "Check only, nothing was changed: " << outcome.count(TerminalResult::Changed) << " terminals would change, "
        << outcome.count(TerminalResult::Unchanged) << " unchanged, "
        << static_cast<int>(outcome.terminals.size()) - outcome.served() - not_found << " would fail";
    if (not_found > 0) out << ", " << not_found << " not found";
    out << ".\n";
  } else {
    out << (command == DeployCommand::Install ? "Installed successfully to " : "Deleted files from ") << outcome.served()
        << " terminals.\n";
    if (const int not_found = outcome.count(TerminalResult::NotFound); not_found > 0)
      out << "Not found: " << not_found << " terminals.\n";
  }
  out << std::flush;
}

// The exit status of a run: every terminal served, where an added folder that is gone counts
// against it only when it was named (a stale folder met through --all fails no script); a
// run that Ctrl+C stopped (`stopped`) before its end is EXIT_CANCELLED.
int exit_status(const DeployOutcome& outcome, bool named, bool stopped) {
  // Terminals left untouched after a kit file was rewritten mid-run are a failure, not a stop.
  if (stopped && outcome.count(TerminalResult::Cancelled) > 0) return EXIT_CANCELLED;
  const int not_found = outcome.count(TerminalResult::NotFound);
  const int failed = static_cast<int>(outcome.terminals.size()) - outcome.served() - not_found;
  return failed == 0 && (!named || not_found == 0) ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
}

void write_document(const std::vector<TerminalInfo>& scanned, const std::vector<TerminalInfo>& terminals,
                    const DeployOutcome& outcome, const Kit& kit, int status, const Report& report) {
  std::vector<ReportedTerminal> reported = reported_terminals(scanned, terminals);
  for (std::size_t i = 0; i < reported.size(); ++i) {
    reported[i].result = &outcome.terminals[i];
    describe_files(reported[i], kit);
  }
  report.out << json_text(terminals_document(report.run, kit, report.signature, reported, status)) << std::flush;
}

// Serves the terminals in order; without --json each gets its own line as soon as it is done.
int deploy(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& scanned,
           const std::vector<TerminalInfo>& terminals, const CommandLine& line, const CommandContext& context,
           const Report& report) {
  const bool named = !line.all;
  DeployOptions options{.force = line.force, .dry_run = line.check};
  std::optional<ProgressLines> progress;
  if (!line.check) {
    options.cancel = context.catch_interrupts ? context.catch_interrupts() : nullptr;
    if (context.progress_to_err) options.progress = &progress.emplace(command, report.err, options.cancel);
  }
  // Every signed file opened, read and hashed once before the first terminal; every copy then
  // reads those handles, so a file swapped after the check never reaches a terminal.
  CheckedKit checked;
  if (command == DeployCommand::Install) {
    try {
      if (line.check) checked.refusal = contents_refusal(kit, report.signature);
      else checked = check_kit_contents(kit, report.signature, options.progress, options.cancel);
    } catch (const CommandCancelled&) {
      // Stopped while checking: the run below finds the stop and touches no terminal.
    }
    if (checked.refusal) {
      progress.reset();
      return refuse(report, checked.refusal->code, command_line_text(checked.refusal->text));
    }
    options.opened = &checked.files;
  }
  const DeployOutcome outcome = deploy_to_terminals(command, kit, terminals, options, [&](const TerminalReport& done) {
    if (!report.json) print_line(done, line.check, report.out);
    // A check's failures are foreseen, not met; the log keeps what real runs did (the window's words).
    if (line.check) return;
    const std::string name = field(done.terminal.name);
    if (!done.recovered.empty()) report.log.write("Recovered " + name + ": " + command_line_text(done.recovered));
    if (done.result == TerminalResult::Failed) report.log.write("Error at " + name + ": " + command_line_text(done.reason));
    if (done.result == TerminalResult::NotFound && named)
      report.log.write("Not found: " + name + ": " + command_line_text(done.reason));
  });
  progress.reset();  // its last line wiped before the summary
  const int status = exit_status(outcome, named, stop_requested(options.cancel));
  if (report.json) write_document(scanned, terminals, outcome, kit, status, report);
  else print_summary(command, outcome, line.check, report.out);
  return status;
}

// What --recover did (or with --check would do) in one terminal: Changed when an install was
// finished or undone, Unchanged when there was nothing to do, Failed when the terminal is
// busy or refused, NotFound for an added folder that is gone (as install and uninstall say).
TerminalReport recover_one(const Kit& kit, const TerminalInfo& terminal, bool check) {
  const fs::path terminal_dir = path_from_utf8(terminal.path);
  if (!terminal.found || is_gone(terminal)) return {terminal, TerminalResult::NotFound, gone_reason(terminal), {}, {}};
  if (check) {
    if (terminal_is_busy(terminal_dir)) return {terminal, TerminalResult::Failed, terminal_busy_message(terminal_dir), {}, {}};
    const RecoveryPlan plan = plan_recovery(terminal_dir, kit);
    switch (plan.action) {
      case RecoveryPlan::Action::Nothing: return {terminal, TerminalResult::Unchanged, {}, {}, {}};
      case RecoveryPlan::Action::Refuse: return {terminal, TerminalResult::Failed, plan.reason, {}, {}};
      default: return {terminal, TerminalResult::Changed, {}, plan_description(plan), {}};
    }
  }
  const RecoveryResult result = recover_terminal(terminal_dir, kit);
  switch (result.outcome) {
    case RecoveryResult::Outcome::Nothing: return {terminal, TerminalResult::Unchanged, {}, {}, {}};
    case RecoveryResult::Outcome::Completed:
    case RecoveryResult::Outcome::RolledBack: return {terminal, TerminalResult::Changed, {}, result.told(), {}};
    default: return {terminal, TerminalResult::Failed, result.told(), {}, {}};
  }
}

// Finishes or undoes the interrupted installs of the terminals, and nothing else.
int recover(const Kit& kit, const std::vector<TerminalInfo>& scanned, const std::vector<TerminalInfo>& terminals,
            const CommandLine& line, const CommandContext& context, const Report& report) {
  const std::atomic<bool>* cancel = !line.check && context.catch_interrupts ? context.catch_interrupts() : nullptr;
  const bool named = !line.all;
  DeployOutcome outcome;
  for (const TerminalInfo& terminal : terminals) {
    // Ctrl+C: the terminals not yet begun stay as they are.
    const TerminalReport& done = outcome.terminals.emplace_back(
        stop_requested(cancel) ? TerminalReport{terminal, TerminalResult::Cancelled, {}, {}, {}}
                               : recover_one(kit, terminal, line.check));
    if (!report.json) print_line(done, line.check, report.out);
    if (line.check) continue;
    if (!done.recovered.empty()) report.log.write("Recovered " + field(terminal.name) + ": " + command_line_text(done.recovered));
    if (done.result == TerminalResult::Failed || (done.result == TerminalResult::NotFound && named))
      report.log.write("Error at " + field(terminal.name) + ": " + command_line_text(done.reason));
  }
  const int status = exit_status(outcome, named, stop_requested(cancel));
  if (report.json) {
    write_document(scanned, terminals, outcome, kit, status, report);
  } else {
    const int not_found = outcome.count(TerminalResult::NotFound);
    if (line.check) report.out << "Check only, nothing was changed: ";
    report.out << "Whole: " << outcome.served() << " of " << outcome.terminals.size() - static_cast<std::size_t>(not_found)
               << " terminals.\n";
    if (not_found > 0) report.out << "Not found: " << not_found << " terminals.\n";
    report.out << std::flush;
  }
  return status;
}

// A folder as given on the command line, made whole against the current folder (a script's
// relative path means the folder it was run in), without a trailing separator.
std::string full_path(const std::string& given) {
  std::error_code error;
  fs::path path = fs::absolute(path_from_utf8(given), error);
  if (error) path = path_from_utf8(given);
  path = path.lexically_normal();
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path_to_utf8(path);
}

// --add-folder and --remove-folder: one change of the file the window's "Add Folder…" and
// "Remove from List" change.
int change_added_folders(const CommandLine& line, const CommandContext& context, const Report& report) {
  if (context.added_folders_file.empty())
    return refuse(report, "no_user_folder",
                  "Could not remember the added folders: there is no folder for this user's settings.");
  const std::string folder = full_path(line.folder);
  const bool add = line.command == Command::AddFolder;
  if (add) {
    switch (check_folder_to_add(folder, listed_terminals(context, report.err))) {
      case FolderCheck::NoMql5:
        return refuse(report, "no_mql5",
                      field(folder) + " holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Give the folder that "
                               "holds MQL5 (for a portable terminal, its installation folder).");
      case FolderCheck::AlreadyListed:
        report.out << field(folder) << " is already in the list.\n" << std::flush;
        return EXIT_ALL_SERVED;
      case FolderCheck::Accepted: break;
    }
  }
  FolderListChange change;
  try {
    change = add ? remember_folder(context.added_folders_file, folder) : forget_folder(context.added_folders_file, folder);
  } catch (const std::exception& failure) {
    return refuse(report, "added_folders_unwritable",
                  "Could not remember the added folders: " + command_line_text(message_of(failure)));
  }
  // The add read the file once already, for the check, and said then what it found.
  if (!add) {
    for (const Message& problem : change.problems) report.err << command_line_text(problem) << '\n' << std::flush;
  }
  if (!add && !change.changed)
    return refuse(report, "not_added", field(folder) + " is not among the added folders: --list shows the terminals listed.");
  if (add) report.out << "Added to the list as '" << field(added_terminal(folder).name) << "': " << field(folder) << '\n';
  else report.out << "Removed from the list (its files were not touched): " << field(folder) << '\n';
  report.out << std::flush;
  return EXIT_ALL_SERVED;
}

// "Kit keys: <id>, <id>" or "Kit keys: none", for --version.
std::string kit_keys_line(const std::vector<KitPublicKey>& keys) {
  std::string line = "Kit keys: ";
  for (const KitPublicKey& key : keys) line += (&key == keys.data() ? "" : ", ") + kit_key_id(key);
  return keys.empty() ? line + "none" : line;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err) {
  const FailureLog log(context.log_file, arguments);
  const ParsedArguments parsed = parse_arguments(arguments);
  Report report{out, err, log, asks_for_json(arguments), {}, {}};
  if (!parsed.ok()) return refuse(report, "usage", "VormalinManager: " + parsed.error + "\nTry 'VormalinManager --help'.");
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::Help: out << usage_text() << std::flush; return EXIT_ALL_SERVED;
    case Command::Version:
      out << "Vormalin Manager " INSTALLER_VERSION "\n" << kit_keys_line(context.kit_keys) << '\n' << std::flush;
      return EXIT_ALL_SERVED;
    case Command::AddFolder:
    case Command::RemoveFolder: return change_added_folders(line, context, report);
    default: break;
  }
  report.run = ReportedRun{command_word(line.command), line.check, line.force};

  const LoadedConfig config = load_config(context.program_dir);
  // The defaults are in use all the same; these say why (on standard error, also with --json).
  for (const std::optional<std::string>& problem : {config.write_error, config.problem}) {
    if (!problem) continue;
    const std::string shown = escaped_name(*problem);  // it names the program folder
    err << shown << '\n' << std::flush;
    log.write(shown);
  }
  const Kit kit = prepare_kit(context.program_dir, config.lists);
  report.signature = check_kit_signature(kit, context.kit_keys);

  const std::vector<TerminalInfo> scanned = listed_terminals(context, err);
  if (line.command == Command::List) {
    list_terminals(scanned, kit, report);
    return EXIT_ALL_SERVED;
  }
  const DeployCommand command = line.command == Command::Install ? DeployCommand::Install : DeployCommand::Uninstall;
  if (line.command != Command::Recover) {
    if (const std::optional<Refusal> refusal = refusal_before(command, kit))
      return refuse(report, refusal->code, command_line_text(refusal->text));
    // Uninstall removes what the lists name and needs no signature.
    if (command == DeployCommand::Install) {
      if (const std::optional<Refusal> refusal = signature_refusal(report.signature))
        return refuse(report, refusal->code, command_line_text(refusal->text));
    }
  }

  const TerminalSelection selection =
      line.all ? TerminalSelection{scanned, {}, {}} : select_terminals(scanned, line.terminals);
  if (!selection.error.empty()) return refuse(report, selection.error_code, selection.error);
  if (selection.terminals.empty()) return refuse(report, "no_terminals", "No MT5 Terminals found.");
  if (line.command == Command::Recover) return recover(kit, scanned, selection.terminals, line, context, report);
  if (command == DeployCommand::Install && !line.allow_unsigned) {
    if (const std::optional<Refusal> question = unsigned_kit_question(report.signature))
      return refuse(report, question->code,
                    command_line_text(question->text) + "\nAdd --allow-unsigned to install it anyway.");
  }
  return deploy(command, kit, scanned, selection.terminals, line, context, report);
}

}  // namespace installer
