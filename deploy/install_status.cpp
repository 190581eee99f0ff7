#include "deploy/install_status.h"

#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/file_stamp.h"
#include "deploy/recovery.h"

namespace fs = std::filesystem;

namespace installer {

InstallStatus kit_status(const Kit& kit, const fs::path& terminal_dir) {
  if (RecoveryResult recovered = recover_terminal(terminal_dir); !recovered.ok())
    return {InstallState::Interrupted, 0, 0, {}, std::move(recovered.reason)};
  InstallStatus status;
  status.total = static_cast<int>(kit.files.size() + kit.refused.size());
  bool all_match = kit.refused.empty();
  for (const KitFile& file : kit.files) {
    const fs::path target = kit.target(terminal_dir, file);
    const Examined examined = examine(target);
    switch (examined.kind) {
      case Examined::failed: return {InstallState::Unknown, 0, 0, {}};
      case Examined::folder: status.folders_at_targets.push_back(target); [[fallthrough]];
      case Examined::absent: all_match = false; break;
      case Examined::other: ++status.present; all_match = false; break;
      case Examined::regular_file:
        ++status.present;
        if (!file.stamp || *file.stamp != examined.stamp) all_match = false;
        break;
    }
  }
  if (status.present == 0) status.state = InstallState::NotInstalled;
  else if (status.present < status.total) status.state = InstallState::PartlyInstalled;
  else status.state = all_match ? InstallState::Installed : InstallState::UpdateAvailable;
  return status;
}

std::string status_text(const InstallStatus& status) {
  switch (status.state) {
    case InstallState::NotInstalled: return std::string();
    case InstallState::Installed: return "Installed";
    case InstallState::UpdateAvailable: return "Update available";
    case InstallState::PartlyInstalled:
      return "Partly installed (" + std::to_string(status.present) + " of " + std::to_string(status.total) + ")";
    case InstallState::Unknown: return "Unknown";
    case InstallState::Interrupted: return "Interrupted";
  }
  return std::string();
}

std::string status_details(const InstallStatus& status) {
  std::string details = status.reason;
  for (const fs::path& folder : status.folders_at_targets) {
    if (!details.empty()) details += '\n';
    details += "A folder stands where a kit file belongs: " + path_to_utf8(folder);
  }
  return details;
}

}  // namespace installer
