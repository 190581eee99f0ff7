#pragma once
// Finishing or undoing what an install broken off by a kill or a power cut left in a
// terminal. Recovery acts only on files it proves its own: a file is deleted, renamed or put
// back only when its identity matches the journal's record, in a category folder that is the
// one recorded; anything that differs (a file the user changed or put there since, a folder
// swapped for a link) is left as it is and named. Reading a status plans and never acts;
// recovery runs as a step of its own at the start of an install or uninstall of the
// terminal, and on its own (--recover).

#include <filesystem>
#include <string>

#include "base/message.h"
#include "deploy/journal.h"
#include "deploy/terminal_folder.h"
#include "deploy/terminal_lock.h"

namespace installer {

// What the next install or uninstall would find to do, worked out without changing anything.
struct RecoveryPlan {
  enum Action {
    nothing,    // no unfinished install
    complete,   // every new copy is whole: the install will be finished
    roll_back,  // the earlier kit will be put back
    refuse,     // the journal cannot be trusted, or its files differ from the record
  } action = nothing;
  std::string started;  // when the unfinished install began
  Message reason;       // refuse: why, naming the files, and what the user may do
};

// Looks at the terminal's journal and files and plans; changes nothing (no lock is taken,
// nothing is written). Never throws: a terminal that cannot be looked at has nothing to plan.
RecoveryPlan plan_recovery(const std::filesystem::path& terminal_dir);

// What the plan means for the user: "%1 and %2 will first finish the install interrupted at
// %3.", "… put back the earlier kit …", or the refusal. %1 and %2 name the commands, as
// catalogue arguments with the codes "command_install" and "command_uninstall" (English: the
// window's buttons, INSTALL FILES and UNINSTALL FILES), which a front end with other words for
// them (the command line: --install, --uninstall) fills in by code; %3 is a Message::time.
Message plan_description(const RecoveryPlan& plan);

struct RecoveryResult {
  enum Outcome {
    nothing,      // nothing was unfinished
    completed,    // the interrupted install was finished
    rolled_back,  // every earlier copy is verifiably back
    refused,      // the journal was refused, or files differ from its record: nothing changed there
    busy,         // another running copy of the program holds the terminal
  } outcome = nothing;
  std::string started;
  Message reason;  // refused and busy

  // The terminal is whole: nothing was unfinished, or the install was finished or undone.
  bool whole() const { return outcome == nothing || outcome == completed || outcome == rolled_back; }
  // "finished the install interrupted at <time>" (a Message::time), "put the earlier kit
  // back", or the reason.
  Message told() const;
};

// Finishes or undoes an unfinished install of `terminal_dir` on its own (--recover): takes
// the terminal's lock, then does what plan_recovery planned. Never throws.
RecoveryResult recover_terminal(const std::filesystem::path& terminal_dir);

// The one piece of code that puts a journaled install right, for the recovery of a later run
// and for the undo of the install's own run (`by_this_run`, which also trusts a file
// system without stable ids, since nothing has remounted it meanwhile). With `roll_back`
// the install is undone whatever its state; else it is finished when every new copy is
// whole, and undone otherwise. The journal is removed once the terminal is whole; it stays,
// marked rolling back, when anything could not be put right (named in the reason).
RecoveryResult carry_out(const TerminalFolder& terminal, Journal journal, bool roll_back, bool by_this_run);

// What install and uninstall hold while they work on a terminal: its folder, its lock taken
// first with a fresh token, and the recovery of what an earlier run left. Throws
// TerminalBusy when another copy of the program holds the terminal, and MessageError with
// the reason when an unfinished install could not be put right (nothing else is then done
// to the terminal).
class TerminalSession {
 public:
  explicit TerminalSession(TerminalFolder terminal);

  const TerminalFolder& terminal() const { return terminal_; }
  const std::string& token() const { return token_; }
  // What the recovery at the start did.
  const RecoveryResult& recovered() const { return recovered_; }
  // Leaves the lock file behind at the end, so the next run finds this run's token and
  // removes the temporary files it could not (a set-aside copy another program held).
  void leave_token_for_next_run() { lock_.keep_file(); }

 private:
  TerminalFolder terminal_;
  std::string token_;
  TerminalLock lock_;
  RecoveryResult recovered_;
};

}  // namespace installer
