#pragma once
// The command line's work: list the terminals with their status, install, uninstall.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "terminals/environment.h"

namespace installer {

// Where the command line works: the program folder (kit and installer_config.json), the
// environment the terminal scan reads, and the log its failures also go to (the window's).
struct CommandContext {
  std::filesystem::path program_dir;
  ScanEnvironment environment;
  std::filesystem::path log_file;  // none when empty
  // The folders the user added in the window (none when empty).
  std::filesystem::path added_folders_file;
};

inline constexpr int EXIT_ALL_SERVED = 0;
inline constexpr int EXIT_SOME_FAILED = 1;
inline constexpr int EXIT_REFUSED = 2;  // usage error, invalid entries, missing kit files, no terminal

// Runs the command line given by `arguments` (program name excluded) and gives its exit
// status. Results go to `out`, usage errors and refusals to `err`, all as UTF-8 text.
//
// --install and --uninstall use the saved lists of installer_config.json and make the checks
// of the window's buttons, in its order and with its texts, before any terminal is touched;
// then they serve the chosen terminals in scan order and print one line per terminal
// ("ok<TAB>folder<TAB>name" or "failed<TAB>folder<TAB>name<TAB>reason") and the window's
// summary line. A tab or line break inside a field shows as a space.
//
// Every failure (usage error, refusal, failed terminal, a configuration it could not read or
// write) is also appended to the context's log file, one line each, with the command given.
int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err);

}  // namespace installer
