#pragma once
// The one decision of what to do about a journaled install, made from what is seen and
// nothing else: the journal, what is at each step's names now, and the names the kit beside
// the program lists now. It changes nothing and asks the disk nothing, so the status,
// --check, the recovery at the start of a run and the run's own undo all decide alike, and a
// fuzzer can feed it anything.
//
// What it trusts, once (see FolderEntry::is_own_file):
// - a new copy: the program's own file (regular, one link, the running account's) with the
//   recorded identity, born after the journal's start where the file system keeps birth times;
// - a placeholder: the program's own empty file with the recorded identity;
// - an earlier copy: the recorded identity, whatever its owner or links; it is only renamed
//   to its reserved name and back, or deleted by name, never written.
// Every act it plans is at a name the kit lists now (what an uninstall would delete anyway)
// or at a temporary name of the journal's token; anything else makes it refuse.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/message.h"
#include "config/file_lists.h"
#include "deploy/journal.h"
#include "deploy/terminal_folder.h"

namespace installer {

// What the next install or uninstall would find to do, worked out without changing anything.
struct RecoveryPlan {
  enum class Action {
    Nothing,   // no unfinished install
    Complete,  // every new copy is whole: the install will be finished
    RollBack,  // the earlier kit will be put back
    Refuse,    // the journal cannot be trusted, or its files differ from the record
  } action = Action::Nothing;
  std::string started;  // when the unfinished install began
  Message reason;       // refuse: why, naming the files, and what the user may do
};

// The names the kit beside the program lists now: (category, name in the category folder).
using KitNames = std::vector<std::pair<Category, std::filesystem::path>>;

// What is at one step's three names now, in the category folder opened now.
struct StepLook {
  std::filesystem::path folder;  // the category folder's path, for messages
  FolderEntry staged, target, aside;
};

// What recovery sees of the terminal now.
struct RecoveryLook {
  std::optional<Message> folders_refused;  // a recorded folder is gone or is not the one recorded
  std::vector<StepLook> steps;             // one per journal step, in its order
};

// One act on one step's names, and what must be at `from` just before it is done.
struct RecoveryAct {
  enum class Kind { Rename, Remove } kind = Kind::Remove;
  enum class Expect { NewCopy, Earlier, Placeholder, EarlierOrPlaceholder } expect = Expect::NewCopy;
  std::size_t step = 0;
  std::filesystem::path from;
  std::filesystem::path to;  // Rename only

  friend bool operator==(const RecoveryAct&, const RecoveryAct&) = default;
};

struct RecoveryDecision {
  RecoveryPlan::Action action = RecoveryPlan::Action::Nothing;
  std::vector<Message> problems;          // Refuse: what cannot be put right
  std::vector<RecoveryAct> acts;          // Complete: before the commit point; RollBack: the undo, newest first
  std::vector<RecoveryAct> after_commit;  // Complete: the earlier copies and placeholders, once committed
};

// Whether `entry` is the step's new copy, its placeholder, or its earlier copy.
bool is_new_copy(const FolderEntry& entry, const JournalStep& step, const Journal& journal);
bool is_placeholder(const FolderEntry& entry, const JournalStep& step);
bool is_earlier_copy(const FolderEntry& entry, const JournalStep& step);
// Whether `entry` is what `expect` asks for.
bool matches(const FolderEntry& entry, RecoveryAct::Expect expect, const JournalStep& step, const Journal& journal);

// Decides. `kit` is null for the run's own undo (its journal lists the kit it installs) and
// then a file system without stable ids is trusted too, since nothing remounted it; with
// `roll_back` the install is undone whatever its state.
RecoveryDecision decide_recovery(const Journal& journal, const RecoveryLook& look, const KitNames* kit, bool roll_back);

// "The install interrupted at <time> could not be finished or undone: <problems> …", with
// the journal's path.
Message not_put_right(const std::filesystem::path& journal_file, const Journal& journal,
                      const std::vector<Message>& problems);

}  // namespace installer
