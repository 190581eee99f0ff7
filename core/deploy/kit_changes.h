#pragma once
// What a command changes in a terminal, kit file by kit file: what scripts show as the
// difference a run made (or a check would make).

#include <filesystem>
#include <string_view>
#include <vector>

#include "deploy/kit.h"

namespace installer {

enum class DeployCommand;
class DeployProgress;

enum class KitChange {
  Added,     // no entry was at the target
  Replaced,  // an entry was there that is not the kit file's copy (or --force rewrites it)
  Removed,   // the uninstall removes what is at the target
};

// The fixed word for scripts (--json): "added", "replaced", "removed".
std::string_view change_word(KitChange change);

struct KitFileChange {
  std::filesystem::path target;  // where the kit file lands in the terminal
  KitChange change = KitChange::Added;
};

// Per kit file, in the kit's order, what `command` would change in the terminal as it is
// now, looked up before the work: an install adds an absent target and replaces one that is
// not the same copy (is_same_copy; with `force` every one there), leaving out a target that
// is the kit file itself; an uninstall removes whatever is at a target. A terminal whose
// kit is in place gives nothing. Reads the targets, changes nothing; `progress`, when given,
// hears each comparison (DeployProgress::compare_started). Never throws.
std::vector<KitFileChange> kit_changes(DeployCommand command, const Kit& kit, const std::filesystem::path& terminal_dir,
                                       bool force, DeployProgress* progress = nullptr);

}  // namespace installer
