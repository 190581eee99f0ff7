#pragma once
// The options of the command line. The same executable opens the window unless one of them
// is given; then it works without a window and ends with an exit status.

#include <optional>
#include <string>
#include <vector>

namespace installer {

enum class Command { List, Install, Uninstall, Recover, AddFolder, RemoveFolder, Help, Version };

struct CommandLine {
  Command command = Command::Help;
  bool all = false;                    // --all
  std::vector<std::string> terminals;  // each --terminal NAME, in the order given
  std::string folder;                  // the PATH of --add-folder or --remove-folder
  bool json = false;                   // --json: one JSON document on standard output
  bool check = false;                  // --check: report what the command would do, touch nothing
  bool force = false;                  // --force: install writes every file, also where it is in place
  bool allow_unsigned = false;         // --allow-unsigned: install a kit (or entries) Vormalin did not sign
};

// The parse of the arguments: the command line, or why it is not one (a usage error).
struct ParsedArguments {
  CommandLine command_line;
  std::string error;  // empty when the arguments are usable

  bool ok() const { return error.empty(); }
};

// True when any argument (program name excluded) is written as an option (it starts with
// "-", on Windows also "/", and "/?" everywhere); the program then runs the command line and
// opens no window, so an unknown option is a usage error rather than a window nobody asked
// for (which would abort where there is no display).
bool is_command_line(const std::vector<std::string>& arguments);

// The language code when the arguments ask only for the window in a language the window
// speaks ("--language CODE" or "--language=CODE", nothing else); nothing otherwise (an unknown
// code goes to the command line, which refuses it as a usage error).
std::optional<std::string> window_language(const std::vector<std::string>& arguments);

// True when the arguments ask for --json, whether or not they are usable otherwise: a usage
// error is then reported as a JSON document too.
bool asks_for_json(const std::vector<std::string>& arguments);

// Reads the arguments (program name excluded). Exactly one of --list, --install,
// --uninstall, --recover, --add-folder PATH, --remove-folder PATH, --help (also -h, and /? on
// Windows), --version; --install, --uninstall and --recover take either --all or one or more
// --terminal NAME, the others take neither. An option's value may also be written
// --option=VALUE. --json goes with --list, --install, --uninstall and --recover; --check with
// --install, --uninstall and --recover; --force with --install. --language CODE (the window's
// language) is checked and may go with any of them; the command line's own texts stay
// English.
ParsedArguments parse_arguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usage_text();

}  // namespace installer
