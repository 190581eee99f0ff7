#pragma once
// Running part of a test in a forked child process (Linux), where it may change what only
// that process sees: its capabilities, its mounts, its limits.

#include <functional>
#include <string>

namespace installer::test {

struct ChildRun {
  enum Outcome { ran, refused, broke } outcome;
  std::string text;  // the body's report; why the setup refused; or what went wrong
};

// Runs `setup`, then `body`, in a forked child and hands back the body's text. A setup that
// returns a non-empty reason makes the run `refused` (the machine does not allow it); an
// exception or a crash makes it `broke`. Off Linux every run is refused.
ChildRun run_in_child(const std::function<std::string()>& setup, const std::function<std::string()>& body);

}  // namespace installer::test
