// POSIX: the standard streams are there already and carry UTF-8 bytes as they are.

#include <iostream>

#include "base/log_folder.h"
#include "base/program_dir.h"
#include "cli/console.h"
#include "cli/run_command.h"
#include "terminals/added_folders.h"

namespace installer {

std::vector<std::string> program_arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

int run_process_command_line(const std::vector<std::string>& arguments) {
  const LogFolderVariables variables = LogFolderVariables::from_process();
  const CommandContext context{resolve_program_dir(), ScanEnvironment::from_process(), user_log_file(variables),
                               added_folders_file(user_log_folder(variables))};
  return run_command_line(arguments, context, std::cout, std::cerr);
}

}  // namespace installer
