#pragma once
// Finishing what an install broke off by a kill or a power cut left in a terminal, before
// the program does anything else there.

#include <filesystem>
#include <optional>
#include <string>

#include "deploy/terminal_lock.h"

namespace installer {

struct RecoveryResult {
  enum Outcome {
    nothing,        // no unfinished install
    completed,      // an unfinished install was completed: every new copy was whole
    rolled_back,    // an unfinished install was undone: every earlier copy is back
    unrecoverable,  // the journal was refused, or an earlier copy could not be put back
    busy,           // another running copy of the program holds the terminal
  } outcome = nothing;
  std::string reason;  // unrecoverable and busy: what the user is told

  bool ok() const { return outcome != unrecoverable && outcome != busy; }
};

// Looks for an unfinished install in `terminal_dir` and finishes it under the terminal's
// lock: completes it when every new copy is in place or staged and whole (its recorded
// size), otherwise puts every earlier copy back; then removes the journal and every
// temporary file it names. Also removes this program's stray temporary files (staged copies
// of a process that is gone) from the category folders when a killed run left its lock file
// (install and uninstall always do). Costs two look-ups, and writes nothing, when there is
// nothing to do. Never throws.
RecoveryResult recover_terminal(const std::filesystem::path& terminal_dir);

// What install and uninstall hold while they work on a terminal: its lock, taken first, and
// the recovery of what an earlier run left. Throws TerminalBusy when another copy of the
// program holds the terminal, and std::runtime_error with the reason when an unfinished
// install could not be recovered (nothing else is then done to the terminal).
class TerminalSession {
 public:
  explicit TerminalSession(const std::filesystem::path& terminal_dir);

  // What the recovery found to do: nothing, completed or rolled_back.
  RecoveryResult::Outcome recovered() const { return recovered_; }

 private:
  TerminalLock lock_;
  RecoveryResult::Outcome recovered_ = RecoveryResult::nothing;
};

}  // namespace installer
