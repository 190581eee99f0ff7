#pragma once
// The arguments a process was started with, as UTF-8.

#include <string>
#include <vector>

namespace installer {

// The arguments after the program's name, as UTF-8. On Windows they are read as wide text
// (GetCommandLineW), so names outside the ANSI code page survive; `argc` and `argv` are then
// not looked at. An argument with a lone surrogate, which has no UTF-8 form, stands as U+FFFD.
std::vector<std::string> program_arguments(int argc, char** argv);

}  // namespace installer
