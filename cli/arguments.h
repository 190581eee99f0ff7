#pragma once
// The options of the command line. The same executable opens the window unless one of them
// is given; then it works without a window and ends with an exit status.

#include <string>
#include <vector>

namespace installer {

enum class Command { List, Install, Uninstall, Help, Version };

struct CommandLine {
  Command command = Command::Help;
  bool all = false;                    // --all
  std::vector<std::string> terminals;  // each --terminal NAME, in the order given
  bool json = false;                   // --json: one JSON document on standard output
  bool check = false;                  // --check: report what the command would do, touch nothing
  bool force = false;                  // --force: install writes every file, also where it is in place
};

// The parse of the arguments: the command line, or why it is not one (a usage error).
struct ParsedArguments {
  CommandLine command_line;
  std::string error;  // empty when the arguments are usable

  bool ok() const { return error.empty(); }
};

// True when any argument (program name excluded) is an option of the command line; the
// program then runs the command line and opens no window.
bool is_command_line(const std::vector<std::string>& arguments);

// True when the arguments ask for --json, whether or not they are usable otherwise: a usage
// error is then reported as a JSON document too.
bool asks_for_json(const std::vector<std::string>& arguments);

// Reads the arguments (program name excluded). Exactly one of --list, --install,
// --uninstall, --help, --version; --install and --uninstall take either --all or one or more
// --terminal NAME (also written --terminal=NAME), the others take neither. --json goes with
// --list, --install and --uninstall; --check with --install and --uninstall; --force with
// --install.
ParsedArguments parse_arguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usage_text();

}  // namespace installer
