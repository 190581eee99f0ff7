#include "cli/run_command.h"

#include "cli/arguments.h"
#include "cli/terminal_selection.h"
#include "config/config_store.h"
#include "deploy/deploy.h"
#include "deploy/entries.h"
#include "deploy/install_status.h"
#include "terminals/discovery.h"

#ifndef INSTALLER_VERSION
#error "INSTALLER_VERSION must be defined by the build (the project's version)"
#endif

namespace installer {

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
  }
  return text;
}

// A field of a tab-separated line. A tab or line break inside a name (an origin.txt may hold
// one, a Linux folder name too) would split the line for every reader; it shows as a space.
std::string field(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

int refuse(std::ostream& err, const std::string& text) {
  err << text << '\n' << std::flush;
  return EXIT_REFUSED;
}

void list_terminals(const CommandContext& context, const FileLists& lists, std::ostream& out) {
  const std::vector<TerminalInfo> terminals = get_mt5_folders(context.environment);
  const std::vector<InstallStatus> statuses = installation_statuses(context.program_dir, terminals, lists);
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    out << field(data_folder_name(terminals[i])) << '\t' << status_text(statuses[i]) << '\t' << field(terminals[i].name);
    if (!statuses[i].reason.empty()) out << '\t' << field(statuses[i].reason);  // why it is Interrupted
    out << '\n';
  }
  out << std::flush;
}

// The window's checks before any terminal is touched; the text of the first that fails.
std::string check_lists(const CommandContext& context, Command command, const FileLists& lists) {
  const std::vector<std::string> refused = invalid_entries(lists);
  if (!refused.empty()) return "These entries are not file names inside the program folder:\n" + joined(refused);
  if (command == Command::Install) {
    const std::vector<std::string> missing = check_files(context.program_dir, lists);
    if (!missing.empty()) return "Files not found:\n" + joined(missing);
  }
  return std::string();
}

// Serves each terminal on its own, so each gets its own line as soon as it is done.
int deploy(const CommandContext& context, Command command, const std::vector<TerminalInfo>& terminals,
           const FileLists& lists, std::ostream& out) {
  int served = 0;
  for (const TerminalInfo& terminal : terminals) {
    const DeployOutcome outcome = command == Command::Install
                                      ? install_to_terminals(context.program_dir, {terminal}, lists)
                                      : uninstall_from_terminals({terminal}, lists);
    served += outcome.served;
    out << (outcome.failures.empty() ? "ok" : "failed") << '\t' << field(data_folder_name(terminal)) << '\t'
        << field(terminal.name);
    if (!outcome.failures.empty()) out << '\t' << field(outcome.failures.front().error);
    out << '\n' << std::flush;
  }
  out << (command == Command::Install ? "Installed successfully to " : "Deleted files from ") << served
      << " terminals.\n"
      << std::flush;
  return served == static_cast<int>(terminals.size()) ? EXIT_ALL_SERVED : EXIT_SOME_FAILED;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err) {
  const ParsedArguments parsed = parse_arguments(arguments);
  if (!parsed.ok()) return refuse(err, "VormalinManager: " + parsed.error + "\nTry 'VormalinManager --help'.");
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::Help: out << usage_text() << std::flush; return EXIT_ALL_SERVED;
    case Command::Version: out << "Vormalin Manager " INSTALLER_VERSION "\n" << std::flush; return EXIT_ALL_SERVED;
    default: break;
  }

  const LoadedConfig config = load_config(context.program_dir);
  if (config.write_error) err << *config.write_error << '\n' << std::flush;  // the defaults are in use all the same

  if (line.command == Command::List) {
    list_terminals(context, config.lists, out);
    return EXIT_ALL_SERVED;
  }
  if (const std::string refusal = check_lists(context, line.command, config.lists); !refusal.empty())
    return refuse(err, refusal);

  const std::vector<TerminalInfo> scanned = get_mt5_folders(context.environment);
  const TerminalSelection selection = line.all ? TerminalSelection{scanned, {}} : select_terminals(scanned, line.terminals);
  if (!selection.error.empty()) return refuse(err, selection.error);
  if (selection.terminals.empty()) return refuse(err, "No MT5 Terminals found.");
  return deploy(context, line.command, selection.terminals, config.lists, out);
}

}  // namespace installer
