#include "deploy/kit_changes.h"

#include <cstdint>
#include <system_error>

#include "base/presence.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/file_compare.h"
#include "deploy/file_stamp.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The program folder is that category folder: the install leaves the file where it is.
bool is_kit_file_itself(const fs::path& source, const fs::path& target) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(target, error)) && fs::equivalent(source, target, error) && !error;
}

bool is_copy_in_place(const KitFile& file, const fs::path& target, DeployProgress* progress) {
  // Another size or time tells without opening either file.
  const Examined held = examine(target);
  if (held.kind != Examined::regular_file || !file.stamp || held.stamp != *file.stamp) return false;
  if (progress == nullptr) return is_same_copy(file.source, target);
  progress->compare_started(file.target_name, file.stamp ? file.stamp->size : 0);
  return is_same_copy(file.source, target, [progress](std::uint64_t bytes) { progress->bytes_copied(bytes); });
}

}  // namespace

std::string_view change_word(KitChange change) {
  switch (change) {
    case KitChange::Added: return "added";
    case KitChange::Replaced: return "replaced";
    case KitChange::Removed: return "removed";
  }
  return "replaced";
}

std::vector<KitFileChange> kit_changes(DeployCommand command, const Kit& kit, const fs::path& terminal_dir, bool force,
                                       DeployProgress* progress) {
  std::vector<KitFileChange> changes;
  for (const KitFile& file : kit.files) {
    const fs::path target = kit.target(terminal_dir, file);
    if (!entry_exists(target)) {
      if (command == DeployCommand::Install) changes.push_back({target, KitChange::Added});
    } else if (command == DeployCommand::Uninstall) {
      changes.push_back({target, KitChange::Removed});
    } else if (!is_kit_file_itself(file.source, target) && (force || !is_copy_in_place(file, target, progress))) {
      changes.push_back({target, KitChange::Replaced});
    }
  }
  return changes;
}

}  // namespace installer
