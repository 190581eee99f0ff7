#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "base/escaped_name.h"
#include "base/languages.h"
#include "cli/console.h"

namespace installer {

namespace {

constexpr std::string_view TERMINAL_OPTION = "--terminal";
constexpr std::string_view ALL_OPTION = "--all";
constexpr std::string_view LANGUAGE_OPTION = "--language";
// Quoted in the error for no command and in the one for several. It is plain text, not built from
// COMMAND_OPTIONS, so a new command has to be added to both, and to usage_text().
constexpr std::string_view COMMANDS =
    "--list, --install, --uninstall, --recover, --add-folder, --remove-folder, --help, --version";

// The switches that change how a command works or reports, and where each goes.
struct Switch {
  std::string_view name;
  bool CommandLine::*field;
  std::string_view goes_with;  // the usage error's words
  bool (*allowed)(Command);
};

constexpr std::array<Switch, 4> SWITCHES = {{
    {"--json", &CommandLine::json, "--list, --install, --uninstall and --recover",
     [](Command c) {
       return c == Command::List || c == Command::Install || c == Command::Uninstall || c == Command::Recover;
     }},
    {"--check", &CommandLine::check, "--install, --uninstall and --recover",
     [](Command c) { return c == Command::Install || c == Command::Uninstall || c == Command::Recover; }},
    {"--force", &CommandLine::force, "--install", [](Command c) { return c == Command::Install; }},
    {"--allow-unsigned", &CommandLine::allow_unsigned, "--install", [](Command c) { return c == Command::Install; }},
}};

const Switch* switch_of(std::string_view argument) {
  for (const Switch& option : SWITCHES) {
    if (option.name == argument) return &option;
  }
  return nullptr;
}

// One accepted spelling of a command; two rows may share a command, as --help and -h do.
struct CommandOption {
  std::string_view name;
  Command command;
  bool takes_folder;  // --add-folder PATH, --remove-folder PATH
};

// The count must match the rows: a spare row would have an empty name, which command_of would
// match to an empty argument.
constexpr std::array<CommandOption, 9> COMMAND_OPTIONS = {{
    {"--list", Command::List, false},
    {"--install", Command::Install, false},
    {"--uninstall", Command::Uninstall, false},
    {"--recover", Command::Recover, false},
    {"--add-folder", Command::AddFolder, true},
    {"--remove-folder", Command::RemoveFolder, true},
    {"--help", Command::Help, false},
    {"-h", Command::Help, false},
    {"--version", Command::Version, false},
}};

// The option an argument names, without a value written after "=".
std::string_view option_name(std::string_view argument) {
  // Single-dash and plain arguments stay whole, so an "=" inside a path or a name is not taken for
  // a separator.
  if (!argument.starts_with("--")) return argument;
  // Without "=", find gives npos and min falls back to the full size: "--all" stays whole, while
  // "--terminal=A" becomes "--terminal".
  return argument.substr(0, std::min(argument.find('='), argument.size()));
}

// The row for this argument, or null. The pointer is into the constant table, so it stays valid.
const CommandOption* command_of(std::string_view argument) {
  for (const CommandOption& option : COMMAND_OPTIONS) {
    // A written value is accepted only where the command takes a folder: "--add-folder=/x"
    // matches, but "--list=x" does not and ends as an unknown option.
    if (option.name == option_name(argument) && (option.takes_folder || option.name == argument)) return &option;
  }
  return nullptr;
}

bool is_help_request(std::string_view argument) {
  return slash_options() && argument == "/?";  // the Windows way of asking for help
}

bool is_option(std::string_view argument) {
  return command_of(argument) != nullptr || is_help_request(argument) || argument == ALL_OPTION ||
         option_name(argument) == TERMINAL_OPTION || option_name(argument) == LANGUAGE_OPTION ||
         switch_of(argument) != nullptr;
}

// Anything written as an option, known or not: it is meant for the command line. "/?" is
// taken as one everywhere, so outside Windows it is a usage error, not a window.
bool looks_like_option(std::string_view argument) {
  if (slash_options() && argument.starts_with("/")) return true;
  return argument.starts_with("-") || argument == "/?";
}

// Drops whatever was read so far. The text must not be empty, since ParsedArguments::ok() takes an
// empty error for success.
ParsedArguments usage_error(std::string text) { return {CommandLine{}, std::move(text)}; }

// The value of an option at arguments[i], written "--option VALUE" or "--option=VALUE";
// advances `i` past a separate value. Nothing when it is missing or empty.
std::optional<std::string> value_of(const std::vector<std::string>& arguments, std::size_t& i) {
  const std::string_view argument = arguments[i];
  // Only the first "=" separates, so "--add-folder=/a=b" gives "/a=b". This form also lets a value
  // equal an option's name, as in "--terminal=--all".
  if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
    if (equals + 1 == argument.size()) return std::nullopt;
    return std::string(argument.substr(equals + 1));
  }
  // The next argument is the value, unless it is an option itself: "--terminal --all" forgot
  // the name.
  if (i + 1 == arguments.size() || is_option(arguments[i + 1]) || arguments[i + 1].empty()) return std::nullopt;
  // Leaves `i` on the value, so the caller's own ++i goes on to the argument after it.
  return arguments[++i];
}

std::string unknown_language(const std::string& code) {
  return "unknown language '" + escaped_name(code) + "' for --language: give one of " + language_codes_text();
}

}  // namespace

std::optional<std::string> window_language(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2 || option_name(arguments[0]) != LANGUAGE_OPTION) return std::nullopt;
  // One argument must carry its value after "=", and two must be the bare option and its value;
  // the comparison is true for both wrong pairings.
  if ((arguments.size() == 1) == (arguments[0] == LANGUAGE_OPTION)) return std::nullopt;  // "--language" alone, or "--language=X Y"
  std::size_t i = 0;
  std::optional<std::string> code = value_of(arguments, i);
  // `i` now stands on the last argument used: 0 for "--language=CODE", 1 for "--language CODE".
  // One more must equal the count, so nothing is left over.
  if (!code || i + 1 != arguments.size() || !language_for_tag(*code)) return std::nullopt;
  return code;
}

bool is_command_line(const std::vector<std::string>& arguments) {
  // Has to come before the scan below, which would count "--language" as an option.
  if (window_language(arguments)) return false;  // the window, in the language asked for
  // One such argument is enough: "x --list" goes to the command line, which refuses "x", while "x"
  // alone does not.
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
    if (const CommandOption* option = command_of(argument)) {
      commands.push_back(option->command);
      if (!option->takes_folder) continue;
      const std::optional<std::string> folder = value_of(arguments, i);
      if (!folder) return usage_error(std::string(option->name) + " needs a value: the folder's full path");
      line.folder = *folder;
    } else if (is_help_request(argument)) {
      commands.push_back(Command::Help);
    } else if (argument == ALL_OPTION) {
      line.all = true;
    } else if (const Switch* flag = switch_of(argument)) {
      line.*(flag->field) = true;
    } else if (option_name(argument) == TERMINAL_OPTION) {
      const std::optional<std::string> name = value_of(arguments, i);
      if (!name)
        return usage_error(
            "--terminal needs a value: the data folder's name, its full path, the start of the data folder's name "
            "(8 characters or more) or the terminal's name as the window shows it");
      line.terminals.push_back(*name);
    } else if (option_name(argument) == LANGUAGE_OPTION) {
      // The window's language; the command line itself answers in English whatever it is.
      const std::optional<std::string> code = value_of(arguments, i);
      if (!code) return usage_error("--language needs a value: one of " + language_codes_text());
      if (!language_for_tag(*code)) return usage_error(unknown_language(*code));
    } else if (looks_like_option(argument)) {
      return usage_error("unknown option '" + escaped_name(argument) + "'");
    } else {
      return usage_error("unexpected argument '" + escaped_name(argument) + "'");
    }
  }

  if (commands.size() != 1)
    return usage_error((commands.empty() ? "give one of " : "give only one of ") + std::string(COMMANDS));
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
  for (const Switch& option : SWITCHES) {
    if (line.*(option.field) && !option.allowed(line.command))
      return usage_error(std::string(option.name) + " goes with " + std::string(option.goes_with) + " only");
  }
  return {std::move(line), std::string()};
}

std::string usage_text() {
  return "Usage: VormalinManager [--list | --install TERMINALS | --uninstall TERMINALS | --recover TERMINALS |\n"
         "                        --add-folder PATH | --remove-folder PATH | --help | --version]\n"
         "                       [--json] [--check] [--force] [--allow-unsigned]\n"
         "Without any of these options the window opens.\n"
         "\n"
         "  --list         one line per terminal the window lists, in its order: data folder\n"
         "                 name, status, display name, data folder's full path (separated by\n"
         "                 tabs), and for an Interrupted, Busy or Unknown terminal the reason\n"
         "                 (what the next command will do first, who holds it, what could not\n"
         "                 be examined)\n"
         "  --install      install the kit of the program folder into the terminals\n"
         "  --uninstall    remove the listed files from the terminals (asks nothing)\n"
         "  --recover      finish or undo installs that were interrupted (the program killed, a\n"
         "                 power cut) in the terminals, and nothing else\n"
         "  --add-folder   add a folder that holds MQL5 to the list of terminals, as the\n"
         "                 window's \"Add Folder...\" does (a relative PATH is taken from the\n"
         "                 current folder)\n"
         "  --remove-folder  take an added folder off the list, as \"Remove from List\" does;\n"
         "                 its files are not touched (also for a folder that is gone)\n"
         "  --help, -h     show this text\n"
         "  --version      show the program's version\n"
         "  --json         with --list, --install, --uninstall, --recover: print one JSON document\n"
         "                 (ASCII) on standard output and nothing else there\n"
         "  --check        with --install, --uninstall, --recover: report what would change in\n"
         "                 each terminal and change nothing\n"
         "  --force        with --install: rewrite every kit file, also where the terminal\n"
         "                 holds it already (otherwise such a terminal is left unchanged)\n"
         "  --allow-unsigned  with --install: install a kit that Vormalin did not sign, or whose\n"
         "                 lists name entries outside the signed kit (a bad signature, another\n"
         "                 product's kit or a changed file is refused all the same)\n"
         "  --language CODE\n"
         "                 open the window in this language instead of the system's: one of\n"
         "                 " + language_codes_text() + " (the command line answers in English)\n"
         "\n"
         "TERMINALS is --all (every terminal listed) or one or more --terminal NAME, where NAME is\n"
         "a terminal's data folder name (as --list shows it), the start of it when no other\n"
         "terminal's begins the same (8 characters or more, as the window's short id; a shorter\n"
         "one is an unknown terminal), its full path, its name as the window shows it, a display\n"
         "name that exactly one terminal has (names compare without regard to case), or any\n"
         "folder that holds an MQL5 folder.\n"
         "\n"
         "In every field a character that could break the line or steer the terminal (control\n"
         "characters, U+2028, U+2029, bidi controls) and any byte that is not UTF-8 is written\n"
         "\\xHH or \\uHHHH; a backslash that would begin such a sequence is written \\\\. Times\n"
         "are the machine's local time with its offset from UTC.\n"
         "\n"
         "--install, --uninstall and --recover print one line per terminal, then a summary:\n"
         "  ok<TAB>data folder name<TAB>display name[<TAB>what was put right first]\n"
         "  failed<TAB>data folder name<TAB>display name<TAB>reason\n"
         "  not found<TAB>data folder name<TAB>display name<TAB>reason   (an added folder\n"
         "                 that holds no MQL5 any more; it is not touched)\n"
         "An install interrupted earlier is finished or undone before a terminal is served;\n"
         "the ok line then says which in a fourth field. With --check the lines start with\n"
         "changed, unchanged, failed or not found instead.\n"
         "\n"
         "Exit status: 0 every terminal served (--recover: every terminal whole; an added folder\n"
         "not found through --all does not count, in any command); 1 some terminal failed\n"
         "(--recover: busy or refused), or one named with --terminal was not found; 2 a usage\n"
         "error, an invalid file name in the lists, missing kit files, an unknown or ambiguous\n"
         "terminal name, no terminal to act on, a kit whose signature does not hold or that is not\n"
         "signed (without --allow-unsigned), or a folder --add-folder or --remove-folder\n"
         "refused; 130 stopped by Ctrl+C (the terminal in progress was left whole, those after\n"
         "it untouched).\n";
}

}  // namespace installer
