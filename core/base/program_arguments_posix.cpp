// POSIX: the arguments are the bytes the process was given, UTF-8 by convention.
#include "base/program_arguments.h"

namespace installer {

std::vector<std::string> program_arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

}  // namespace installer
