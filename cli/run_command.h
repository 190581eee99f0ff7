#pragma once
// The command line's work: list the terminals with their status, install, uninstall.

#include <atomic>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "deploy/kit_keys.h"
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
  // Called as a command that changes terminals starts: from then on Ctrl+C asks it to stop
  // instead of ending the process. Gives the flag Ctrl+C sets; none when empty.
  std::function<const std::atomic<bool>*()> catch_interrupts;
  // Standard error is a terminal (a person watches): the progress lines go there.
  bool progress_to_err = false;
  // The kit keys the program trusts (deploy/builtin_kit_keys.h); none: kits are not checked.
  std::vector<KitPublicKey> kit_keys;
};

inline constexpr int EXIT_ALL_SERVED = 0;
inline constexpr int EXIT_SOME_FAILED = 1;
inline constexpr int EXIT_REFUSED = 2;  // usage error, invalid entries, missing kit files, no terminal
inline constexpr int EXIT_CANCELLED = 130;  // Ctrl+C stopped it before every terminal was served (128 + SIGINT)

// Runs the command line given by `arguments` (program name excluded) and gives its exit
// status. Results go to `out`, usage errors and refusals to `err`, all as UTF-8 text.
//
// --install and --uninstall use the saved lists of installer_config.json and make the checks
// of the window's buttons, in its order and with its texts, before any terminal is touched;
// then they serve the chosen terminals in scan order and print one line per terminal
// ("ok<TAB>folder<TAB>name" or "failed<TAB>folder<TAB>name<TAB>reason") and the window's
// summary line. A tab or line break inside a field shows as a space.
//
// Ctrl+C (context.catch_interrupts) stops them after the terminal in progress is whole: it
// is finished, or put back as it was; each terminal not served gets the line
// "cancelled<TAB>folder<TAB>name", the summary follows and the exit status is
// EXIT_CANCELLED. --recover stops the same way between terminals. When
// context.progress_to_err, a progress line per terminal (and one redrawn for the file
// being copied) goes to `err`; `out` is the same either way.
//
// Every failure (usage error, refusal, failed terminal, a configuration it could not read or
// write) is also appended to the context's log file, one line each, with the command given.
int run_command_line(const std::vector<std::string>& arguments, const CommandContext& context, std::ostream& out,
                     std::ostream& err);

}  // namespace installer
