// POSIX: the standard streams are there already and carry UTF-8 bytes as they are.

#include <iostream>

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
  const CommandContext context{resolve_program_dir(), ScanEnvironment::from_process(), default_added_folders_file()};
  return run_command_line(arguments, context, std::cout, std::cerr);
}

}  // namespace installer
