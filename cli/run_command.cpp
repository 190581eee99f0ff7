#include "cli/run_command.h"

#include <optional>

#include "base/log_file.h"
#include "base/text.h"
#include "cli/arguments.h"
#include "cli/json_report.h"
#include "cli/listed_terminals.h"
#include "cli/terminal_selection.h"
#include "config/config_store.h"
#include "deploy/command_checks.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "terminals/display_names.h"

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

// Where the run reports: the text lines of today, or with --json one document on `out`.
struct Report {
  std::ostream& out;
  std::ostream& err;
  const FailureLog& log;
  bool json = false;
  ReportedRun run;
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
void describe_files(ReportedTerminal& entry, const Kit& kit, bool as_is = false) {
  entry.status = terminal_status(kit, *entry.terminal, as_is);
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

void list_terminals(const std::vector<TerminalInfo>& terminals, const Kit& kit, const Report& report) {
  if (report.json) {
    std::vector<ReportedTerminal> reported = reported_terminals(terminals, terminals);
    for (ReportedTerminal& entry : reported) describe_files(entry, kit);
    report.out << json_text(terminals_document(report.run, kit, reported, EXIT_ALL_SERVED)) << std::flush;
    return;
  }
  for (const TerminalInfo& terminal : terminals) {
    const ListedStatus status = listed_status(terminal, kit);
    report.out << field(data_folder_name(terminal)) << '\t' << status.text << '\t' << field(terminal.name) << '\t'
               << field(terminal.path);
    if (!status.reason.empty()) report.out << '\t' << field(status.reason);  // why it is Interrupted
    report.out << '\n';
  }
  report.out << std::flush;
}

// A terminal's line: "ok" or "failed" for a command that ran, the result's word for a check.
void print_line(const TerminalReport& done, bool check, std::ostream& out) {
  const bool failed = !done.served();
  const std::string word = check ? std::string(result_word(done.result)) : failed ? "failed" : "ok";
  out << word << '\t' << field(data_folder_name(done.terminal)) << '\t' << field(done.terminal.name);
  if (failed) out << '\t' << field(done.reason.english());
  out << '\n' << std::flush;
}

void print_summary(DeployCommand command, const DeployOutcome& outcome, bool check, std::ostream& out) {
  if (check) {
    out << "Check only, nothing was changed: " << outcome.count(TerminalResult::Changed) << " terminals would change, "
        << outcome.count(TerminalResult::Unchanged) << " unchanged, "
        << outcome.terminals.size() - static_cast<std::size_t>(outcome.served()) << " would fail.\n";
  } else {
    out << (command == DeployCommand::Install ? "Installed successfully to " : "Deleted files from ") << outcome.served()
        << " terminals.\n";
  }
  out << std::flush;
}

// Serves the terminals in order; without --json each gets its own line as soon as it is done.
int deploy(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& scanned,
           const std::vector<TerminalInfo>& terminals, const CommandLine& line, const Report& report) {
  const DeployOptions options{.force = line.force, .dry_run = line.check};
  const DeployOutcome outcome = deploy_to_terminals(command, kit, terminals, options, [&](const TerminalReport& done) {
    if (!report.json) print_line(done, line.check, report.out);
    // A check's failures are foreseen, not met; the log keeps those of real runs (the window's words).
    if (!done.served() && !line.check) report.log.write("Error at " + done.terminal.name + ": " + done.reason.english());
  });
  const int status =
      outcome.served() == static_cast<int>(outcome.terminals.size()) ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
  if (!report.json) {
    print_summary(command, outcome, line.check, report.out);
    return status;
  }
  std::vector<ReportedTerminal> reported = reported_terminals(scanned, terminals);
  for (std::size_t i = 0; i < reported.size(); ++i) {
    reported[i].result = &outcome.terminals[i];
    describe_files(reported[i], kit, /*as_is=*/line.check);
  }
  report.out << json_text(terminals_document(report.run, kit, reported, status)) << std::flush;
  return status;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err) {
  const FailureLog log(context.log_file, arguments);
  const ParsedArguments parsed = parse_arguments(arguments);
  Report report{out, err, log, asks_for_json(arguments), {}};
  if (!parsed.ok()) return refuse(report, "usage", "VormalinManager: " + parsed.error + "\nTry 'VormalinManager --help'.");
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::Help: out << usage_text() << std::flush; return EXIT_ALL_SERVED;
    case Command::Version: out << "Vormalin Manager " INSTALLER_VERSION "\n" << std::flush; return EXIT_ALL_SERVED;
    default: break;
  }
  report.run = ReportedRun{command_word(line.command), line.check, line.force};

  const LoadedConfig config = load_config(context.program_dir);
  // The defaults are in use all the same; these say why (on standard error, also with --json).
  for (const std::optional<std::string>& problem : {config.write_error, config.problem}) {
    if (!problem) continue;
    err << *problem << '\n' << std::flush;
    log.write(*problem);
  }
  const Kit kit = prepare_kit(context.program_dir, config.lists);

  const std::vector<TerminalInfo> scanned = listed_terminals(context, err);
  if (line.command == Command::List) {
    list_terminals(scanned, kit, report);
    return EXIT_ALL_SERVED;
  }
  const DeployCommand command = line.command == Command::Install ? DeployCommand::Install : DeployCommand::Uninstall;
  if (const std::optional<Refusal> refusal = refusal_before(command, kit))
    return refuse(report, refusal->code, refusal->text);

  const TerminalSelection selection = line.all ? TerminalSelection{scanned, {}, {}} : select_terminals(scanned, line.terminals);
  if (!selection.error.empty()) return refuse(report, selection.error_code, selection.error);
  if (selection.terminals.empty()) return refuse(report, "no_terminals", "No MT5 Terminals found.");
  return deploy(command, kit, scanned, selection.terminals, line, report);
}

}  // namespace installer
