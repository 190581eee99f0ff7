#pragma once
// A private copy of the program for the window benchmarks: the executable in its own program
// folder with a default installer_config.json beside it (so the build folder is never
// written to), and APPDATA folders with a chosen number of terminals.

#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"

namespace bench {

class ProgramFixture {
 public:
  // `program` is the built program; `terminal_counts` the APPDATA folders to make.
  ProgramFixture(const std::filesystem::path& program, const std::vector<int>& terminal_counts);

  const std::filesystem::path& root() const { return scratch_.path(); }
  std::string program() const { return program_.string(); }
  std::string runtime_dir() const { return (scratch_.path() / "runtime").string(); }
  // The APPDATA folder holding `count` terminals (one of those made).
  std::string appdata(int count) const;

 private:
  ScratchDir scratch_;
  std::filesystem::path program_;
};

// The built program and the bare window beside it, unless given as --program= / --bare=.
std::string program_argument(int argc, char** argv, const char* option, const char* built);

}  // namespace bench
