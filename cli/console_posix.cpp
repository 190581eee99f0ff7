// POSIX: the standard streams are there already and carry UTF-8 bytes as they are.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

#include "base/log_folder.h"
#include "base/program_dir.h"
#include "cli/console.h"
#include "cli/run_command.h"
#include "deploy/builtin_kit_keys.h"
#include "terminals/added_folders.h"

namespace installer {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set inside a signal handler");

extern "C" void on_interrupt(int) { interrupted.store(true); }

// SIGINT (Ctrl+C) sets the flag once; the handler then goes (SA_RESETHAND), so a second
// Ctrl+C ends the process at once, which the install's journal makes safe.
const std::atomic<bool>* catch_interrupts() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  ::sigaction(SIGINT, &action, nullptr);
  return &interrupted;
}

}  // namespace

bool slash_options() { return false; }

int run_process_command_line(const std::vector<std::string>& arguments) {
  const LogFolderVariables variables = LogFolderVariables::from_process();
  const CommandContext context{resolve_program_dir(), ScanEnvironment::from_process(), user_log_file(variables),
                               added_folders_file(user_log_folder(variables)), catch_interrupts,
                               // Progress is for a person at a terminal, never for a pipe or a log file.
                               ::isatty(STDERR_FILENO) == 1, builtin_kit_keys()};
  return run_command_line(arguments, context, std::cout, std::cerr);
}

}  // namespace installer
