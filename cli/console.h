#pragma once
// The command line as a process runs it: its own arguments, folder, environment and output.

#include <string>
#include <vector>

#include "base/program_arguments.h"  // program_arguments: the arguments to hand over

namespace installer {

// True where an argument written with a slash ("/?") is an option, as Windows programs take
// them; elsewhere a slash starts a path.
bool slash_options();

// Runs the command line for this process: the program folder of its executable, its
// environment, its standard output and error. On Windows the program is a GUI program, so
// it first attaches to the console it was started from. Gives the exit status.
int run_process_command_line(const std::vector<std::string>& arguments);

}  // namespace installer
