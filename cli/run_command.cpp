#include "cli/run_command.h"

#include <optional>

#include "cli/arguments.h"
#include "base/log_file.h"
#include "base/text.h"
#include "cli/terminal_selection.h"
#include "config/config_store.h"
#include "deploy/command_checks.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "deploy/recovery.h"
#include "base/fs_error.h"
#include "cli/listed_terminals.h"
#include "base/fs_error.h"
#include "terminals/added_folders.h"
#include "terminals/display_names.h"

#ifndef INSTALLER_VERSION
#error "INSTALLER_VERSION must be defined by the build (the project's version)"
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

// A field of a tab-separated line. A tab or line break inside a name (an origin.txt may hold
// one, a Linux folder name too) would split the line for every reader; it shows as a space.
std::string field(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Appends a failure to the log as one line, after the command that met it.
class FailureLog {
 public:
  FailureLog(const std::filesystem::path& file, const std::vector<std::string>& arguments) : file_(file) {
    command_ = "VormalinManager";
    for (const std::string& argument : arguments) command_ += " " + argument;
  }
  void write(const std::string& text) const {
    if (!file_.empty()) append_log_line(file_, field(command_ + ": " + text));
  }

 private:
  const std::filesystem::path& file_;
  std::string command_;
};

int refuse(std::ostream& err, const FailureLog& log, const std::string& text) {
  err << text << '\n' << std::flush;
  log.write(text);
  return EXIT_REFUSED;
}

// The window's rows: the name each shows (twins told apart), so it can be given to --terminal.
void list_terminals(const std::vector<TerminalInfo>& terminals, const Kit& kit, std::ostream& out) {
  const std::vector<std::string> labels = distinguishing_names_english(terminals);
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const TerminalInfo& terminal = terminals[i];
    const ListedStatus status = listed_status(terminal, kit);
    out << field(data_folder_name(terminal)) << '\t' << status.text << '\t' << field(labels[i]) << '\t'
        << field(terminal.path);
    if (!status.reason.empty()) out << '\t' << field(status.reason);  // why it is Interrupted
    out << '\n';
  }
  out << std::flush;
}

// Serves the terminals in order; each gets its own line as soon as it is done. An added
// folder that is gone is reported on its own; it fails the run only when it was named.
int deploy(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& terminals, bool named,
           std::ostream& out, const FailureLog& log) {
  const DeployOutcome outcome =
      deploy_to_terminals(command, kit, terminals, [&](const TerminalReport& report) {
        const bool failed = report.result == TerminalResult::Failed;
        const bool not_found = report.result == TerminalResult::NotFound;
        out << (failed ? "failed" : not_found ? "not found" : "ok") << '\t' << field(data_folder_name(report.terminal))
            << '\t' << field(report.terminal.name);
        if (failed || not_found) out << '\t' << field(report.reason.english());
        else if (!report.recovered.empty()) out << '\t' << field(report.recovered.english());
        out << '\n' << std::flush;
        if (!report.recovered.empty()) log.write("Recovered " + report.terminal.name + ": " + report.recovered.english());
        if (failed) log.write("Error at " + report.terminal.name + ": " + report.reason.english());  // the window's words
        if (not_found && named) log.write("Not found: " + report.terminal.name + ": " + report.reason.english());
      });
  out << (command == DeployCommand::Install ? "Installed successfully to " : "Deleted files from ") << outcome.served()
      << " terminals.\n";
  const int not_found = outcome.count(TerminalResult::NotFound);
  if (not_found > 0) out << "Not found: " << not_found << " terminals.\n";
  out << std::flush;
  const bool all_well = outcome.failures().empty() && (!named || not_found == 0);
  return all_well ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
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
int change_added_folders(const CommandLine& line, const CommandContext& context, std::ostream& out, std::ostream& err,
                         const FailureLog& log) {
  if (context.added_folders_file.empty())
    return refuse(err, log, "Could not remember the added folders: there is no folder for this user's settings.");
  const std::string folder = full_path(line.folder);
  const bool add = line.command == Command::AddFolder;
  if (add) {
    switch (check_folder_to_add(folder, listed_terminals(context, err))) {
      case FolderCheck::NoMql5:
        return refuse(err, log,
                      folder + " holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Give the folder that "
                               "holds MQL5 (for a portable terminal, its installation folder).");
      case FolderCheck::AlreadyListed: out << folder << " is already in the list.\n" << std::flush; return EXIT_ALL_SERVED;
      case FolderCheck::Accepted: break;
    }
  }
  FolderListChange change;
  try {
    change = add ? remember_folder(context.added_folders_file, folder) : forget_folder(context.added_folders_file, folder);
  } catch (const std::exception& failure) {
    return refuse(err, log, "Could not remember the added folders: " + message_of(failure).english());
  }
  // The add read the file once already, for the check, and said then what it found.
  if (!add) {
    for (const Message& problem : change.problems) err << problem.english() << '\n' << std::flush;
  }
  if (!add && !change.changed)
    return refuse(err, log, folder + " is not among the added folders: --list shows the terminals listed.");
  if (add) out << "Added to the list as '" << added_terminal(folder).name << "': " << folder << '\n';
  else out << "Removed from the list (its files were not touched): " << folder << '\n';
  out << std::flush;
  return EXIT_ALL_SERVED;
}

// Finishes or undoes the interrupted installs of the terminals, and nothing else.
int recover(const std::vector<TerminalInfo>& terminals, std::ostream& out, const FailureLog& log) {
  int whole = 0;
  for (const TerminalInfo& terminal : terminals) {
    const std::filesystem::path terminal_dir = path_from_utf8(terminal.path);
    const RecoveryResult result =
        terminal.found ? recover_terminal(terminal_dir)
                       : RecoveryResult{RecoveryResult::refused, {},
                                        file_error_message(terminal_dir / "MQL5",
                                                           std::make_error_code(std::errc::no_such_file_or_directory))};
    const Message told = result.told();
    out << (result.whole() ? "ok" : "failed") << '\t' << field(data_folder_name(terminal)) << '\t' << field(terminal.name);
    if (!told.empty()) out << '\t' << field(told.english());
    out << '\n' << std::flush;
    if (result.whole()) ++whole;
    if (result.outcome == RecoveryResult::completed || result.outcome == RecoveryResult::rolled_back)
      log.write("Recovered " + terminal.name + ": " + told.english());
    else if (!result.whole())
      log.write("Error at " + terminal.name + ": " + told.english());
  }
  out << "Whole: " << whole << " of " << terminals.size() << " terminals.\n" << std::flush;
  return whole == static_cast<int>(terminals.size()) ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err) {
  const FailureLog log(context.log_file, arguments);
  const ParsedArguments parsed = parse_arguments(arguments);
  if (!parsed.ok()) return refuse(err, log, "VormalinManager: " + parsed.error + "\nTry 'VormalinManager --help'.");
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::Help: out << usage_text() << std::flush; return EXIT_ALL_SERVED;
    case Command::Version: out << "Vormalin Manager " INSTALLER_VERSION "\n" << std::flush; return EXIT_ALL_SERVED;
    case Command::AddFolder:
    case Command::RemoveFolder: return change_added_folders(line, context, out, err, log);
    default: break;
  }

  const LoadedConfig config = load_config(context.program_dir);
  // The defaults are in use all the same; these say why.
  for (const std::optional<std::string>& problem : {config.write_error, config.problem}) {
    if (!problem) continue;
    err << *problem << '\n' << std::flush;
    log.write(*problem);
  }
  const Kit kit = prepare_kit(context.program_dir, config.lists);

  const std::vector<TerminalInfo> scanned = listed_terminals(context, err);
  if (line.command == Command::List) {
    list_terminals(scanned, kit, out);
    return EXIT_ALL_SERVED;
  }
  const DeployCommand command = line.command == Command::Install ? DeployCommand::Install : DeployCommand::Uninstall;
  if (line.command != Command::Recover) {
    if (const std::optional<Refusal> refusal = refusal_before(command, kit))
      return refuse(err, log, refusal->text.english());
  }

  const TerminalSelection selection = line.all ? TerminalSelection{scanned, {}} : select_terminals(scanned, line.terminals);
  if (!selection.error.empty()) return refuse(err, log, selection.error);
  if (selection.terminals.empty()) return refuse(err, log, "No MT5 Terminals found.");
  if (line.command == Command::Recover) return recover(selection.terminals, out, log);
  return deploy(command, kit, selection.terminals, !line.all, out, log);
}

}  // namespace installer
