#pragma once
// The command line as a process runs it: its own arguments, folder, environment and output.

#include <string>
#include <vector>

namespace installer {

// The arguments after the program's name, as UTF-8 (on Windows read as wide text, so names
// outside the ANSI code page survive).
std::vector<std::string> program_arguments(int argc, char** argv);

// True where an argument written with a slash ("/?") is an option, as Windows programs take
// them; elsewhere a slash starts a path.
bool slash_options();

// Runs the command line for this process: the program folder of its executable, its
// environment, its standard output and error. On Windows the program is a GUI program, so
// it first attaches to the console it was started from. Gives the exit status.
int run_process_command_line(const std::vector<std::string>& arguments);

}  // namespace installer
