#include "deploy/install_status.h"

#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/file_stamp.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"

namespace fs = std::filesystem;

namespace installer {

InstallStatus kit_status(const Kit& kit, const fs::path& terminal_dir) {
  if (terminal_is_busy(terminal_dir)) return {InstallState::Busy, 0, 0, {}, terminal_busy_message(terminal_dir)};
  if (const RecoveryPlan plan = plan_recovery(terminal_dir); plan.action != RecoveryPlan::nothing)
    return {InstallState::Interrupted, 0, 0, {}, plan_description(plan)};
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

namespace {

constexpr MessageText INSTALLED{"installed", VORMALIN_TEXT("Message", "Installed")};
constexpr MessageText UPDATE_AVAILABLE{"update_available", VORMALIN_TEXT("Message", "Update available")};
constexpr MessageText PARTLY_INSTALLED{"partly_installed", VORMALIN_TEXT("Message", "Partly installed (%1 of %2)")};
constexpr MessageText UNKNOWN{"unknown", VORMALIN_TEXT("Message", "Unknown")};
constexpr MessageText INTERRUPTED{"interrupted", VORMALIN_TEXT("Message", "Interrupted")};
constexpr MessageText BUSY{"busy", VORMALIN_TEXT("Message", "Busy")};
constexpr MessageText FOLDER_AT_TARGET{"folder_at_target",
                                       VORMALIN_TEXT("Message", "A folder stands where a kit file belongs: %1")};

}  // namespace

Message status_message(const InstallStatus& status) {
  switch (status.state) {
    case InstallState::NotInstalled: return Message();
    case InstallState::Installed: return Message(INSTALLED);
    case InstallState::UpdateAvailable: return Message(UPDATE_AVAILABLE);
    case InstallState::PartlyInstalled:
      return Message(PARTLY_INSTALLED, {Message::number(status.present), Message::number(status.total)});
    case InstallState::Unknown: return Message(UNKNOWN);
    case InstallState::Interrupted: return Message(INTERRUPTED);
    case InstallState::Busy: return Message(BUSY);
  }
  return Message();
}

std::vector<Message> status_details(const InstallStatus& status) {
  std::vector<Message> details;
  if (!status.reason.empty()) details.push_back(status.reason);
  for (const fs::path& folder : status.folders_at_targets) details.push_back(Message(FOLDER_AT_TARGET, {Message::path(folder)}));
  return details;
}

}  // namespace installer
