#include "deploy/install_status.h"

#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/failure_reason.h"
#include "deploy/file_stamp.h"
#include "deploy/journal.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText INSTALLED{"installed", VORMALIN_TEXT("Message", "Installed")};
constexpr MessageText UPDATE_AVAILABLE{"update_available", VORMALIN_TEXT("Message", "Update available")};
constexpr MessageText PARTLY_INSTALLED{"partly_installed", VORMALIN_TEXT("Message", "Partly installed (%1 of %2)")};
constexpr MessageText UNKNOWN{"unknown", VORMALIN_TEXT("Message", "Unknown")};
constexpr MessageText INTERRUPTED{"interrupted", VORMALIN_TEXT("Message", "Interrupted")};
constexpr MessageText NOT_FOUND{"not_found", VORMALIN_TEXT("Message", "Not found")};
constexpr MessageText FOLDER_AT_TARGET{"folder_at_target",
                                       VORMALIN_TEXT("Message", "A folder stands where a kit file belongs: %1")};
constexpr MessageText UNFINISHED_INSTALL{
    "unfinished_install",
    VORMALIN_TEXT("Message", "An install was broken off here; the next command finishes or undoes it first: '%1'")};

// The files' status, with nothing finished first.
InstallStatus examine_files(const Kit& kit, const fs::path& terminal_dir) {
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

}  // namespace

std::string_view state_word(InstallState state) {
  switch (state) {
    case InstallState::NotInstalled: return "not_installed";
    case InstallState::Installed: return "installed";
    case InstallState::UpdateAvailable: return "update_available";
    case InstallState::PartlyInstalled: return "partly_installed";
    case InstallState::Unknown: return "unknown";
    case InstallState::Interrupted: return "interrupted";
    case InstallState::Busy: return "busy";
    case InstallState::NotFound: return "not_found";
  }
  return "unknown";
}

InstallStatus kit_status(const Kit& kit, const fs::path& terminal_dir) {
  if (RecoveryResult recovered = recover_terminal(terminal_dir); !recovered.ok()) {
    if (recovered.outcome == RecoveryResult::busy) return {InstallState::Busy, 0, 0, {}, busy_reason(terminal_dir)};
    return {InstallState::Interrupted, 0, 0, {}, interrupted_reason(std::move(recovered.reason))};
  }
  return examine_files(kit, terminal_dir);
}

InstallStatus kit_status_as_is(const Kit& kit, const fs::path& terminal_dir) {
  if (terminal_is_busy(terminal_dir)) return {InstallState::Busy, 0, 0, {}, busy_reason(terminal_dir)};
  const JournalRead journal = read_journal(terminal_dir);
  if (journal.outcome == JournalRead::refused)
    return {InstallState::Interrupted, 0, 0, {}, interrupted_reason(journal.reason)};
  if (journal.outcome == JournalRead::read)
    return {InstallState::Interrupted, 0, 0, {}, Message(UNFINISHED_INSTALL, {Message::path(terminal_dir / JOURNAL_NAME)})};
  return examine_files(kit, terminal_dir);
}

std::vector<FileOutOfPlace> files_out_of_place(const Kit& kit, const fs::path& terminal_dir) {
  std::vector<FileOutOfPlace> files;
  for (const KitFile& file : kit.files) {
    fs::path target = kit.target(terminal_dir, file);
    const Examined examined = examine(target);
    switch (examined.kind) {
      case Examined::failed: return {};
      case Examined::folder: files.push_back({FileOutOfPlace::How::folder, std::move(target)}); break;
      case Examined::absent: files.push_back({FileOutOfPlace::How::missing, std::move(target)}); break;
      case Examined::other: files.push_back({FileOutOfPlace::How::differs, std::move(target)}); break;
      case Examined::regular_file:
        if (!file.stamp || *file.stamp != examined.stamp) files.push_back({FileOutOfPlace::How::differs, std::move(target)});
        break;
    }
  }
  return files;
}

InstallStatus terminal_status(const Kit& kit, const TerminalInfo& terminal, bool as_is) {
  if (!terminal.found) return {InstallState::NotFound, 0, 0, {}};
  const fs::path terminal_dir = path_from_utf8(terminal.path);
  return as_is ? kit_status_as_is(kit, terminal_dir) : kit_status(kit, terminal_dir);
}

Message status_message(const InstallStatus& status) {
  switch (status.state) {
    case InstallState::NotInstalled: return Message();
    case InstallState::Installed: return Message(INSTALLED);
    case InstallState::UpdateAvailable: return Message(UPDATE_AVAILABLE);
    case InstallState::PartlyInstalled:
      return Message(PARTLY_INSTALLED, {Message::number(status.present), Message::number(status.total)});
    case InstallState::Unknown: return Message(UNKNOWN);
    case InstallState::Interrupted: return Message(INTERRUPTED);
    case InstallState::Busy: return Message(INTERRUPTED);  // the window's word; the reason says busy
    case InstallState::NotFound: return Message(NOT_FOUND);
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
