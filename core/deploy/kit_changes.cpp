#include "deploy/kit_changes.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <system_error>

#include "deploy/category_folders.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/file_compare.h"
#include "deploy/file_stamp.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

bool is_copy_in_place(const KitFile& file, const TerminalFolder& folder, const FolderEntry& held,
                      DeployProgress* progress) {
  // Another size or time tells without opening either file.
  if (held.kind != FolderEntry::Kind::RegularFile || !file.stamp || !same_stamp(held.identity, *file.stamp)) return false;
  if (progress == nullptr) return is_same_copy(file.source, folder, file.target_name);
  progress->compare_started(file.target_name, file.stamp->size);
  return is_same_copy(file.source, folder, file.target_name,
                      [progress](std::uint64_t bytes) { progress->bytes_copied(bytes); });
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
  try {
    // Looked at through the terminal's folders, reached as the run reaches them.
    const std::optional<TerminalFolder> terminal = TerminalFolder::open_if_there(terminal_dir);
    std::optional<CategoryFolders> folders;
    if (terminal) folders.emplace(*terminal);
    for (const KitFile& file : kit.files) {
      const fs::path target = kit.target(terminal_dir, file);
      const TerminalFolder* folder = folders ? folders->open(file.category, false) : nullptr;
      const FolderEntry held = folder != nullptr ? folder->examine(file.target_name) : FolderEntry{};
      if (held.kind == FolderEntry::Kind::Absent) {
        if (command == DeployCommand::Install) changes.push_back({target, KitChange::Added});
      } else if (command == DeployCommand::Uninstall) {
        changes.push_back({target, KitChange::Removed});
      } else if (!is_kit_file_itself(file.source, *folder, file.target_name) &&
                 (force || !is_copy_in_place(file, *folder, held, progress))) {
        changes.push_back({target, KitChange::Replaced});
      }
    }
  } catch (const std::exception&) {
    // A terminal that cannot be reached changes nothing; the run's own failure says why.
    return {};
  }
  return changes;
}

}  // namespace installer
