#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace installer {

namespace {

constexpr std::string_view TERMINAL_OPTION = "--terminal";
constexpr std::string_view TERMINAL_WITH_VALUE = "--terminal=";

// The switches that change how a command works or reports, and where each goes.
struct Switch {
  std::string_view name;
  bool CommandLine::*field;
  std::string_view goes_with;  // the usage error's words
  bool (*allowed)(Command);
};

constexpr std::array<Switch, 3> SWITCHES = {{
    {"--json", &CommandLine::json, "--list, --install and --uninstall",
     [](Command c) { return c == Command::List || c == Command::Install || c == Command::Uninstall; }},
    {"--check", &CommandLine::check, "--install and --uninstall",
     [](Command c) { return c == Command::Install || c == Command::Uninstall; }},
    {"--force", &CommandLine::force, "--install", [](Command c) { return c == Command::Install; }},
}};

const Switch* switch_of(std::string_view argument) {
  for (const Switch& option : SWITCHES) {
    if (option.name == argument) return &option;
  }
  return nullptr;
}

struct CommandOption {
  std::string_view name;
  Command command;
};

constexpr std::array<CommandOption, 5> COMMAND_OPTIONS = {{
    {"--list", Command::List},
    {"--install", Command::Install},
    {"--uninstall", Command::Uninstall},
    {"--help", Command::Help},
    {"--version", Command::Version},
}};

std::optional<Command> command_of(std::string_view argument) {
#ifdef _WIN32
  if (argument == "/?") return Command::Help;  // the Windows way of asking for help
#endif
  for (const CommandOption& option : COMMAND_OPTIONS) {
    if (option.name == argument) return option.command;
  }
  return std::nullopt;
}

bool is_option(std::string_view argument) {
  return command_of(argument) || argument == "--all" || argument == TERMINAL_OPTION ||
         argument.starts_with(TERMINAL_WITH_VALUE) || switch_of(argument);
}

ParsedArguments usage_error(std::string text) { return {CommandLine{}, std::move(text)}; }

}  // namespace

namespace {

// Anything written as an option, known or not: it is meant for the command line, so an
// unknown one is a usage error there rather than a window that nobody asked for.
bool looks_like_option(std::string_view argument) {
#ifdef _WIN32
  if (argument.starts_with("/")) return true;
#endif
  return argument.starts_with("-");
}

}  // namespace

bool is_command_line(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return is_option(argument) || looks_like_option(argument); });
}

bool asks_for_json(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
}

ParsedArguments parse_arguments(const std::vector<std::string>& arguments) {
  std::vector<Command> commands;
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const std::optional<Command> command = command_of(argument)) {
      commands.push_back(*command);
    } else if (argument == "--all") {
      line.all = true;
    } else if (const Switch* option = switch_of(argument)) {
      line.*(option->field) = true;
    } else if (argument == TERMINAL_OPTION) {
      // The next argument is the value, unless it is an option itself: "--terminal --all"
      // forgot the name.
      if (i + 1 == arguments.size() || is_option(arguments[i + 1]) || arguments[i + 1].empty())
        return usage_error("--terminal needs a value: the data folder's name or its full path");
      line.terminals.push_back(arguments[++i]);
    } else if (argument.starts_with(TERMINAL_WITH_VALUE)) {
      if (argument.size() == TERMINAL_WITH_VALUE.size())
        return usage_error("--terminal needs a value: the data folder's name or its full path");
      line.terminals.emplace_back(argument.substr(TERMINAL_WITH_VALUE.size()));
    } else if (looks_like_option(argument)) {
      return usage_error("unknown option '" + std::string(argument) + "'");
    } else {
      return usage_error("unexpected argument '" + std::string(argument) + "'");
    }
  }

  if (commands.size() != 1)
    return usage_error(commands.empty() ? "give one of --list, --install, --uninstall, --help, --version"
                                        : "give only one of --list, --install, --uninstall, --help, --version");
  line.command = commands.front();
  const bool names_terminals = line.all || !line.terminals.empty();
  if (line.command == Command::Install || line.command == Command::Uninstall) {
    const char* option = line.command == Command::Install ? "--install" : "--uninstall";
    if (!names_terminals) return usage_error(std::string(option) + " needs --all or --terminal NAME");
    if (line.all && !line.terminals.empty()) return usage_error("give either --all or --terminal NAME, not both");
  } else if (names_terminals) {
    return usage_error("--all and --terminal go with --install or --uninstall only");
  }
  for (const Switch& option : SWITCHES) {
    if (line.*(option.field) && !option.allowed(line.command))
      return usage_error(std::string(option.name) + " goes with " + std::string(option.goes_with) + " only");
  }
  return {std::move(line), std::string()};
}

std::string usage_text() {
  return "Usage: VormalinManager [--list | --install TERMINALS | --uninstall TERMINALS | --help | --version]\n"
         "                       [--json] [--check] [--force]\n"
         "Without any of these options the window opens.\n"
         "\n"
         "  --list         one line per terminal the window lists, in its order: data folder\n"
         "                 name, status, display name, data folder's full path (separated by\n"
         "                 tabs; the status is empty when the kit is not installed), and for\n"
         "                 an Interrupted terminal the reason\n"
         "  --install      install the kit of the program folder into the terminals\n"
         "  --uninstall    remove the listed files from the terminals (asks nothing)\n"
         "  --help         show this text\n"
         "  --version      show the program's version\n"
         "  --json         with --list, --install, --uninstall: print one JSON document (ASCII)\n"
         "                 on standard output and nothing else there\n"
         "  --check        with --install, --uninstall: report what would change in each\n"
         "                 terminal and change nothing\n"
         "  --force        with --install: rewrite every kit file, also where the terminal\n"
         "                 holds it already (otherwise such a terminal is left unchanged)\n"
         "\n"
         "TERMINALS is --all (every terminal listed) or one or more --terminal NAME, where NAME is\n"
         "a terminal's data folder name (as --list shows it), its full path, a display name that\n"
         "exactly one terminal has, or any folder that holds an MQL5 folder.\n"
         "\n"
         "--install and --uninstall print one line per terminal, then a summary:\n"
         "  ok<TAB>data folder name<TAB>display name\n"
         "  failed<TAB>data folder name<TAB>display name<TAB>reason\n"
         "With --check the lines start with changed, unchanged or failed instead.\n"
         "\n"
         "Exit status: 0 every terminal served; 1 some terminal failed; 2 a usage error, an\n"
         "invalid file name in the lists, missing kit files, or no terminal to act on.\n";
}

}  // namespace installer
