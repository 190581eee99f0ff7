#include "deploy/install_unit.h"

#include <algorithm>
#include <system_error>

#include "base/fs_error.h"
#include "base/presence.h"
#include "deploy/file_ops.h"

namespace fs = std::filesystem;

namespace installer {

InstallUnit::~InstallUnit() {
  if (!finished_) undo();
}

void InstallUnit::ensure_folder(const fs::path& folder) {
  // The levels that are missing, deepest first, so that an undo can take away exactly the
  // folders this attempt made.
  std::vector<fs::path> missing;
  for (fs::path level = folder; !level.empty() && !entry_exists(level); level = level.parent_path()) {
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  if (missing.empty()) return;
  created_folders_.insert(created_folders_.end(), missing.rbegin(), missing.rend());
  std::error_code error;
  fs::create_directories(folder, error);
  throw_if_failed(folder, error);
}

void InstallUnit::stage(const fs::path& source, const fs::path& target) {
  staged_.push_back(Staged{stage_copy(source, target), target});
}

void InstallUnit::put_in_place() {
  for (; placed_ < staged_.size(); ++placed_) {
    const Staged& copy = staged_[placed_];
    Replacement& replacement = replacements_.emplace_back(Replacement{copy.target, set_aside(copy.target), false});
    move_into_place(copy.temporary, copy.target);
    replacement.new_copy_in_place = true;
  }
}

void InstallUnit::finish() {
  for (const Replacement& replacement : replacements_)
    if (replacement.earlier) discard_file(*replacement.earlier);
  finished_ = true;
}

void InstallUnit::undo() noexcept {
  // Newest first: where one target was served twice, its first new copy is what the second
  // set aside, and the earlier file comes back last.
  for (auto it = replacements_.rbegin(); it != replacements_.rend(); ++it) {
    if (it->new_copy_in_place) discard_file(it->target);
    if (!it->earlier) continue;
    try {
      move_into_place(*it->earlier, it->target);
    } catch (const std::exception&) {
      // Left under its temporary name; the failure reported is the one that began the undo.
    }
  }
  for (std::size_t i = placed_; i < staged_.size(); ++i) discard_file(staged_[i].temporary);
  std::for_each(created_folders_.rbegin(), created_folders_.rend(), [](const fs::path& folder) {
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(folder, ignored))) fs::remove(folder, ignored);  // only when empty
  });
}

}  // namespace installer
