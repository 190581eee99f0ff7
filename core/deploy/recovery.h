#pragma once
// Finishing or undoing what an install broken off by a kill or a power cut left in a
// terminal (the states and transitions: deploy/install_transaction.h). What to do is decided
// once, by decide_recovery (deploy/recovery_decision.h), from what is seen; each act is done
// only when the file it acts on is still, just before it, what the decision saw. Reading a
// status plans and never acts; recovery runs as a step of its own at the start of an install
// or uninstall of the terminal (TerminalSession), and on its own (--recover).

#include <filesystem>
#include <functional>
#include <string>

#include "base/message.h"
#include "deploy/journal.h"
#include "deploy/kit.h"
#include "deploy/recovery_decision.h"
#include "deploy/terminal_folder.h"
#include "deploy/terminal_lock.h"

namespace installer {

// The names `kit` puts into a terminal: what recovery may act on besides its own temporary names.
KitNames kit_names(const Kit& kit);

// Looks at the terminal's journal and files and plans; changes nothing (no lock is taken,
// nothing is written). Never throws: a terminal that cannot be looked at has nothing to plan.
RecoveryPlan plan_recovery(const std::filesystem::path& terminal_dir, const Kit& kit);

// What the plan means for the user: "%1 and %2 will first finish the install interrupted at
// %3.", "… put back the earlier kit …", or the refusal. %1 and %2 name the commands, as
// catalogue arguments with the codes "command_install" and "command_uninstall" (English: the
// window's buttons, INSTALL FILES and UNINSTALL FILES), which a front end with other words for
// them (the command line: --install, --uninstall) fills in by code; %3 is a Message::time.
Message plan_description(const RecoveryPlan& plan);

struct RecoveryResult {
  enum class Outcome {
    Nothing,     // nothing was unfinished
    Completed,   // the interrupted install was finished
    RolledBack,  // every earlier copy is verifiably back
    Refused,     // the journal was refused, or files differ from its record: nothing changed there
    Busy,        // another running copy of the program holds the terminal
  } outcome = Outcome::Nothing;
  std::string started;
  Message reason;  // refused and busy

  // The terminal is whole: nothing was unfinished, or the install was finished or undone.
  bool whole() const { return outcome == Outcome::Nothing || outcome == Outcome::Completed || outcome == Outcome::RolledBack; }
  // "finished the install interrupted at <time>" (a Message::time), "put the earlier kit
  // back", or the reason.
  Message told() const;
};

// Finishes or undoes an unfinished install of `terminal_dir` on its own (--recover): takes
// the terminal's lock, then does what plan_recovery planned, and makes it durable before it
// tells. Never throws.
RecoveryResult recover_terminal(const std::filesystem::path& terminal_dir, const Kit& kit);

// The one piece of code that puts a journaled install right, for the recovery of a later run
// and for the undo of the install's own run (`kit` null: see decide_recovery). With
// `roll_back` the install is undone whatever its state; else it is finished when every new
// copy is whole, and undone otherwise. The journal is removed once the terminal is whole; it
// stays, renamed to mark its undo begun, when anything could not be put right (named in the
// reason). Never throws.
RecoveryResult carry_out(const TerminalFolder& terminal, Journal journal, bool roll_back, const KitNames* kit);

// The install's commit and what follows it, for the install's own run and for a recovery
// that completes, once every new copy is durably in place: removes the journal (the commit
// point), then deletes each step's earlier copy or placeholder at its reserved name where it
// still is the one recorded. The caller makes all of it durable (make_durable) before it
// tells of success.
// `folder_of` gives each step's category folder. Gives false when something could not be
// deleted (left under the run's token for the next run). Throws FsError when the journal
// cannot be removed.
bool commit_install(const TerminalFolder& terminal, const Journal& journal,
                    const std::function<const TerminalFolder&(Category)>& folder_of);

// Removes the temporary files of the run with `token` from the category folders and the
// terminal folder: the program's own files (FolderEntry::is_own_file) whose names carry the
// token. Gives false when one could not be removed.
bool sweep_run_files(const TerminalFolder& terminal, const std::string& token);

}  // namespace installer
