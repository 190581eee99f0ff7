#include "deploy/install_status.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/failure_reason.h"
#include "deploy/file_stamp.h"
#include "deploy/install_plan.h"
#include "deploy/journal.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText NOT_INSTALLED{"not_installed", VORMALIN_TEXT("Message", "Not installed")};
constexpr MessageText INSTALLED{"installed", VORMALIN_TEXT("Message", "Installed")};
constexpr MessageText UPDATE_AVAILABLE{"update_available", VORMALIN_TEXT("Message", "Update available")};
constexpr MessageText PARTLY_INSTALLED{"partly_installed", VORMALIN_TEXT("Message", "Partly installed (%1 of %2)")};
constexpr MessageText UNKNOWN{"unknown", VORMALIN_TEXT("Message", "Unknown")};
constexpr MessageText INTERRUPTED{"interrupted", VORMALIN_TEXT("Message", "Interrupted")};
constexpr MessageText BUSY{"busy", VORMALIN_TEXT("Message", "Busy")};
constexpr MessageText NOT_FOUND{"not_found", VORMALIN_TEXT("Message", "Not found")};
constexpr MessageText FOLDER_AT_TARGET{"folder_at_target",
                                       VORMALIN_TEXT("Message", "A folder stands where a kit file belongs: %1")};
constexpr MessageText DIFFERING{"files_differ", VORMALIN_TEXT("Message", "Differs from the kit: %1")};
constexpr MessageText MISSING{"files_missing", VORMALIN_TEXT("Message", "Missing: %1")};
constexpr MessageText AND_MORE{"and_more", VORMALIN_TEXT("Message", "%1 and %2 more")};
constexpr MessageText LISTED_FILES{"listed_files", VORMALIN_TEXT("Message", "%1, %2")};

// How many files a line names before it says how many more there are.
constexpr std::size_t NAMED_FILES = 5;

// "a, b, c, d, e" or "a, b, c, d, e and 3 more"; each file a message of its own (a chain of
// listed_files), so the window can give each a line.
Message file_list(const std::vector<fs::path>& files) {
  const std::size_t named = std::min(files.size(), NAMED_FILES);
  if (named == 0) return Message::text(std::string());
  Message list = Message::text(path_to_utf8(files[named - 1]));
  for (std::size_t i = named - 1; i-- > 0;) list = Message(LISTED_FILES, {Message::text(path_to_utf8(files[i])), list});
  if (files.size() <= NAMED_FILES) return list;
  return Message(AND_MORE, {list, Message::number(static_cast<std::intmax_t>(files.size() - NAMED_FILES))});
}

// The files' status, each looked at through the terminal's open folders; `out_of_place`
// hears each file that keeps the terminal from being Installed (how, and a function that
// makes its path: made only where it is wanted). Throws what reaching the
// category folders throws.
template <typename Heard>
InstallStatus examine_files(const Kit& kit, const fs::path& terminal_dir, TerminalView& view, Heard&& out_of_place) {
  InstallStatus status;
  status.total = static_cast<int>(kit.files.size() + kit.refused.size());
  bool all_match = kit.refused.empty();
  // The install reaches every category folder: a link there it would refuse makes the
  // status Unknown, whether or not the kit lists a file for it.
  for (const Category category : ALL_CATEGORIES) view.category(category, false);
  for (const KitFile& file : kit.files) {
    // The status's look at the target: nothing there when its category folder is missing.
    const TerminalFolder* folder = view.category(file.category, false);
    const FolderEntry found = folder == nullptr ? FolderEntry{} : folder->look(file.target_name);
    // The paths, made only for a file out of place.
    const auto target = [&] {
      return (folder != nullptr ? folder->path() : category_folder(terminal_dir, file.category)) / file.target_name;
    };
    const auto& named = [&]() -> const fs::path& { return file.below_data_folder; };
    switch (found.kind) {
      case FolderEntry::Kind::Failed: return {InstallState::Unknown, 0, 0, {}, file_error_message(target(), found.error)};
      case FolderEntry::Kind::Folder:
        status.folders_at_targets.push_back(target());
        all_match = false;
        status.missing.push_back(named());
        out_of_place(FileOutOfPlace::How::folder, target);
        break;
      case FolderEntry::Kind::Absent:
        all_match = false;
        status.missing.push_back(named());
        out_of_place(FileOutOfPlace::How::missing, target);
        break;
      case FolderEntry::Kind::Link:  // a link the run does not follow: it is replaced like any file
      case FolderEntry::Kind::Other:
        ++status.present;
        all_match = false;
        status.differing.push_back(named());
        out_of_place(FileOutOfPlace::How::differs, target);
        break;
      case FolderEntry::Kind::RegularFile:
        ++status.present;
        if (!file.stamp || !same_stamp(*file.stamp, found.identity)) {
          all_match = false;
          status.differing.push_back(named());
          out_of_place(FileOutOfPlace::How::differs, target);
        }
        break;
    }
  }
  if (status.present == 0) status.state = InstallState::NotInstalled;
  else if (status.present < status.total) status.state = InstallState::PartlyInstalled;
  else status.state = all_match ? InstallState::Installed : InstallState::UpdateAvailable;
  return status;
}

// The status by the same walk as the real run (TerminalView); a folder the run could not
// reach is Unknown with the run's reason (`reason_of` the failure).
template <typename ReasonOf, typename Heard>
InstallStatus status_of(const Kit& kit, const fs::path& terminal_dir, ReasonOf&& reason_of, Heard&& out_of_place) {
  try {
    TerminalView view(terminal_dir);
    if (view.holds(TERMINAL_LOCK_NAME)) {
      if (terminal_is_busy(terminal_dir)) return {InstallState::Busy, 0, 0, {}, terminal_busy_message(terminal_dir)};
      foresee_lock(*view.terminal());  // a lock file the run refuses: Unknown, with its reason
    }
    if (view.holds_journal()) {
      if (const RecoveryPlan plan = plan_recovery(terminal_dir, kit); plan.action != RecoveryPlan::Action::Nothing)
        return {InstallState::Interrupted, 0, 0, {}, plan_description(plan)};
    }
    return examine_files(kit, terminal_dir, view, out_of_place);
  } catch (const TerminalBusy& busy) {  // a run began between the look and foresee_lock
    return {InstallState::Busy, 0, 0, {}, busy.message()};
  } catch (const std::exception& error) {
    return {InstallState::Unknown, 0, 0, {}, reason_of(error)};
  }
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
  return status_of(kit, terminal_dir, [](const std::exception& error) { return message_of(error); },
                   [](FileOutOfPlace::How, const auto&) {});
}

InstallStatus terminal_status(const Kit& kit, const TerminalInfo& terminal) {
  if (is_gone(terminal)) return {InstallState::NotFound, 0, 0, {}, gone_reason(terminal)};
  return status_of(kit, path_from_utf8(terminal.path),
                   [&](const std::exception& error) { return failure_reason(terminal, error); },
                   [](FileOutOfPlace::How, const auto&) {});
}

std::vector<FileOutOfPlace> files_out_of_place(const Kit& kit, const fs::path& terminal_dir) {
  std::vector<FileOutOfPlace> files;
  try {
    TerminalView view(terminal_dir);
    const InstallStatus status =
        examine_files(kit, terminal_dir, view, [&](FileOutOfPlace::How how, const auto& target) { files.push_back({how, target()}); });
    if (status.state == InstallState::Unknown) return {};
  } catch (const std::exception&) {
    return {};
  }
  return files;
}

Message status_message(const InstallStatus& status) {
  switch (status.state) {
    case InstallState::NotInstalled: return Message(NOT_INSTALLED);
    case InstallState::Installed: return Message(INSTALLED);
    case InstallState::UpdateAvailable: return Message(UPDATE_AVAILABLE);
    case InstallState::PartlyInstalled:
      return Message(PARTLY_INSTALLED, {Message::number(status.present), Message::number(status.total)});
    case InstallState::Unknown: return Message(UNKNOWN);
    case InstallState::Interrupted: return Message(INTERRUPTED);
    case InstallState::Busy: return Message(BUSY);
    case InstallState::NotFound: return Message(NOT_FOUND);
  }
  return Message();
}

std::vector<Message> status_details(const InstallStatus& status) {
  std::vector<Message> details;
  if (!status.reason.empty()) details.push_back(status.reason);
  if (!status.differing.empty()) details.push_back(Message(DIFFERING, {file_list(status.differing)}));
  // Missing files are news only where some are present: Not installed misses them all.
  if (!status.missing.empty() && status.present > 0) details.push_back(Message(MISSING, {file_list(status.missing)}));
  for (const fs::path& folder : status.folders_at_targets) details.push_back(Message(FOLDER_AT_TARGET, {Message::path(folder)}));
  return details;
}

}  // namespace installer
