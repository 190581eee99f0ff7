#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "base/languages.h"

namespace installer {

namespace {

constexpr std::string_view TERMINAL_OPTION = "--terminal";
constexpr std::string_view TERMINAL_WITH_VALUE = "--terminal=";
constexpr std::string_view LANGUAGE_OPTION = "--language";
constexpr std::string_view LANGUAGE_WITH_VALUE = "--language=";

struct CommandOption {
  std::string_view name;
  Command command;
};

constexpr std::array<CommandOption, 6> COMMAND_OPTIONS = {{
    {"--list", Command::List},
    {"--install", Command::Install},
    {"--uninstall", Command::Uninstall},
    {"--recover", Command::Recover},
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
         argument.starts_with(TERMINAL_WITH_VALUE) || argument == LANGUAGE_OPTION ||
         argument.starts_with(LANGUAGE_WITH_VALUE);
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

// The value of --language CODE or --language=CODE at `i` (moving `i` past it), or nothing
// when the value is missing.
std::optional<std::string> language_value(const std::vector<std::string>& arguments, std::size_t& i) {
  const std::string_view argument = arguments[i];
  if (argument.starts_with(LANGUAGE_WITH_VALUE)) {
    if (argument.size() == LANGUAGE_WITH_VALUE.size()) return std::nullopt;
    return std::string(argument.substr(LANGUAGE_WITH_VALUE.size()));
  }
  if (i + 1 == arguments.size() || is_option(arguments[i + 1]) || arguments[i + 1].empty()) return std::nullopt;
  return arguments[++i];
}

std::string unknown_language(const std::string& code) {
  return "unknown language '" + code + "' for --language: give one of " + language_codes_text();
}

}  // namespace

std::optional<std::string> window_language(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2) return std::nullopt;
  if (arguments.size() == 1 ? !arguments[0].starts_with(LANGUAGE_WITH_VALUE) : arguments[0] != LANGUAGE_OPTION)
    return std::nullopt;
  std::size_t i = 0;
  std::optional<std::string> code = language_value(arguments, i);
  if (!code || i + 1 != arguments.size() || !language_for_tag(*code)) return std::nullopt;
  return code;
}

bool is_command_line(const std::vector<std::string>& arguments) {
  if (window_language(arguments)) return false;  // the window, in the language asked for
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return is_option(argument) || looks_like_option(argument); });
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
    } else if (argument == LANGUAGE_OPTION || argument.starts_with(LANGUAGE_WITH_VALUE)) {
      // The window's language; the command line itself answers in English whatever it is.
      const std::optional<std::string> code = language_value(arguments, i);
      if (!code) return usage_error("--language needs a value: one of " + language_codes_text());
      if (!language_for_tag(*code)) return usage_error(unknown_language(*code));
    } else if (looks_like_option(argument)) {
      return usage_error("unknown option '" + std::string(argument) + "'");
    } else {
      return usage_error("unexpected argument '" + std::string(argument) + "'");
    }
  }

  if (commands.size() != 1)
    return usage_error(commands.empty() ? "give one of --list, --install, --uninstall, --recover, --help, --version"
                                        : "give only one of --list, --install, --uninstall, --recover, --help, --version");
  line.command = commands.front();
  const bool names_terminals = line.all || !line.terminals.empty();
  if (line.command == Command::Install || line.command == Command::Uninstall || line.command == Command::Recover) {
    const char* option = line.command == Command::Install     ? "--install"
                         : line.command == Command::Uninstall ? "--uninstall"
                                                              : "--recover";
    if (!names_terminals) return usage_error(std::string(option) + " needs --all or --terminal NAME");
    if (line.all && !line.terminals.empty()) return usage_error("give either --all or --terminal NAME, not both");
  } else if (names_terminals) {
    return usage_error("--all and --terminal go with --install, --uninstall or --recover only");
  }
  return {std::move(line), std::string()};
}

std::string usage_text() {
  return "Usage: VormalinManager [--list | --install TERMINALS | --uninstall TERMINALS | --recover TERMINALS |\n"
         "                        --help | --version]\n"
         "Without any of these options the window opens.\n"
         "\n"
         "  --list         one line per terminal the window lists, in its order: data folder\n"
         "                 name, status, display name, data folder's full path (separated by\n"
         "                 tabs; the status is empty when the kit is not installed), and for\n"
         "                 an Interrupted terminal the reason\n"
         "  --install      install the kit of the program folder into the terminals\n"
         "  --uninstall    remove the listed files from the terminals (asks nothing)\n"
         "  --recover      finish or undo installs that were interrupted (the program killed, a\n"
         "                 power cut) in the terminals, and nothing else\n"
         "  --help         show this text\n"
         "  --version      show the program's version\n"
         "  --language CODE\n"
         "                 open the window in this language instead of the system's: one of\n"
         "                 " + language_codes_text() + " (the command line answers in English)\n"
         "\n"
         "TERMINALS is --all (every terminal listed) or one or more --terminal NAME, where NAME is\n"
         "a terminal's data folder name (as --list shows it), its full path, a display name that\n"
         "exactly one terminal has, or any folder that holds an MQL5 folder.\n"
         "\n"
         "--install, --uninstall and --recover print one line per terminal, then a summary:\n"
         "  ok<TAB>data folder name<TAB>display name[<TAB>what was put right first]\n"
         "  failed<TAB>data folder name<TAB>display name<TAB>reason\n"
         "An install interrupted earlier is finished or undone before a terminal is served;\n"
         "the line then says which.\n"
         "\n"
         "Exit status: 0 every terminal served (--recover: every terminal whole); 1 some terminal\n"
         "failed (--recover: busy, refused or not found); 2 a usage error, an invalid file name in\n"
         "the lists, missing kit files, or no terminal to act on.\n";
}

}  // namespace installer
