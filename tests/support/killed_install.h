#pragma once
// What an install leaves in a terminal when it is killed part-way, laid out with the
// install's own steps in the install's order: every copy staged and synced, the names for
// the earlier copies reserved, the journal written, the first `renames` renames done, and the
// lock file holding the run's token (the killed process held the lock). With `committed` the
// journal is removed too (killed between its commit and the deletion of the earlier copies).

#include <filesystem>
#include <string>

#include "deploy/kit.h"

namespace installer::test {

// Gives the run's token. The journal's time is "2026-12-15 10:00:00 UTC".
std::string leave_killed_install(const std::filesystem::path& terminal_dir, const Kit& kit, int renames,
                                 bool committed = false);

}  // namespace installer::test
