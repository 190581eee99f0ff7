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
#include "cli/progress_lines.h"
#include "deploy/deploy_progress.h"

#ifndef INSTALLER_VERSION
#error "INSTALLER_VERSION must be defined by the build (the project's version)"
#endif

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

void list_terminals(const std::vector<TerminalInfo>& terminals, const Kit& kit, std::ostream& out) {
  for (const TerminalInfo& terminal : terminals) {
    const ListedStatus status = listed_status(terminal, kit);
    out << field(data_folder_name(terminal)) << '\t' << status.text << '\t' << field(terminal.name) << '\t'
        << field(terminal.path);
    if (!status.reason.empty()) out << '\t' << field(status.reason);  // why it is Interrupted
    out << '\n';
  }
  out << std::flush;
}

// The first word of a terminal's line.
const char* line_word(const TerminalReport& report) {
  if (report.result == TerminalResult::Cancelled) return "cancelled";
  return report.served() ? "ok" : "failed";
}

// Serves the terminals in order; each gets its own line as soon as it is done.
int deploy(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& terminals,
           const CommandContext& context, std::ostream& out, std::ostream& err, const FailureLog& log) {
  DeployOptions options;
  options.cancel = context.catch_interrupts ? context.catch_interrupts() : nullptr;
  std::optional<ProgressLines> progress;
  if (context.progress_to_err) options.progress = &progress.emplace(command, err, options.cancel);
  const DeployOutcome outcome =
      deploy_to_terminals(command, kit, terminals, options, [&](const TerminalReport& report) {
        const bool failed = report.result == TerminalResult::Failed || report.result == TerminalResult::NotFound;
        out << line_word(report) << '\t' << field(data_folder_name(report.terminal)) << '\t'
            << field(report.terminal.name);
        if (failed) out << '\t' << field(report.reason.english());
        else if (!report.recovered.empty()) out << '\t' << field(report.recovered.english());
        out << '\n' << std::flush;
        if (!report.recovered.empty()) log.write("Recovered " + report.terminal.name + ": " + report.recovered.english());
        if (failed) log.write("Error at " + report.terminal.name + ": " + report.reason.english());  // the window's words
      });
  progress.reset();  // its last line wiped before the summary
  out << (command == DeployCommand::Install ? "Installed successfully to " : "Deleted files from ") << outcome.served()
      << " terminals.\n"
      << std::flush;
  if (outcome.count(TerminalResult::Cancelled) > 0) return EXIT_CANCELLED;
  return outcome.served() == static_cast<int>(outcome.terminals.size()) ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
}

// Finishes or undoes the interrupted installs of the terminals, and nothing else.
int recover(const std::vector<TerminalInfo>& terminals, const CommandContext& context, std::ostream& out,
            const FailureLog& log) {
  const std::atomic<bool>* cancel = context.catch_interrupts ? context.catch_interrupts() : nullptr;
  int whole = 0;
  int cancelled = 0;
  for (const TerminalInfo& terminal : terminals) {
    if (stop_requested(cancel)) {  // Ctrl+C: the terminals not yet begun stay as they are
      out << "cancelled\t" << field(data_folder_name(terminal)) << '\t' << field(terminal.name) << '\n' << std::flush;
      ++cancelled;
      continue;
    }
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
  if (cancelled > 0) return EXIT_CANCELLED;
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
  if (line.command == Command::Recover) return recover(selection.terminals, context, out, log);
  return deploy(command, kit, selection.terminals, context, out, err, log);
}

}  // namespace installer
