#include "deploy/install_status.h"

#include <array>

#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/file_stamp.h"
#include "deploy/install_plan.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The first string of each text is its code; for the states it is the same word as state_word
// returns, so keep the two alike.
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

// How many files a line names before it says how many more there are.
constexpr std::size_t NAMED_FILES = 5;

// "a, b, c, d, e" or "a, b, c, d, e and 3 more".
Message file_list(const std::vector<fs::path>& files) {
  std::vector<std::string> named;
  for (std::size_t i = 0; i < files.size() && i < NAMED_FILES; ++i) named.push_back(path_to_utf8(files[i]));
  // Tested before the subtraction below, which is unsigned: with 8 files it gives 3, with 4 it
  // would wrap round.
  if (files.size() <= NAMED_FILES) return joined_list(named);
  return Message(AND_MORE, {joined_list(named), Message::number(static_cast<std::intmax_t>(files.size() - NAMED_FILES))});
}

// The files' status, examined one stat each; `out_of_place` hears each file that keeps the
// terminal from being Installed.
template <typename Heard>
InstallStatus examine_files(const Kit& kit, const fs::path& terminal_dir, Heard&& out_of_place) {
  InstallStatus status;
  // Refused entries count in the total but are never looked for: 8 files all present plus 2
  // refused give 8 of 10, Partly installed.
  status.total = static_cast<int>(kit.files.size() + kit.refused.size());
  bool all_match = kit.refused.empty();
  // Each category folder's path made once per terminal, not once per file.
  std::array<fs::path, ALL_CATEGORIES.size()> folders;
  // Indexing by the enum's value needs the categories to be numbered from 0 without gaps.
  for (const Category category : ALL_CATEGORIES)
    folders[static_cast<std::size_t>(category)] = category_folder(terminal_dir, category);
  // These paths do not depend on the terminal, so they are built on the first call and shared by
  // the later ones.
  static const std::array<fs::path, ALL_CATEGORIES.size()> below_data_folder = [] {
    std::array<fs::path, ALL_CATEGORIES.size()> relative;
    for (const Category category : ALL_CATEGORIES)
      relative[static_cast<std::size_t>(category)] = category_folder(fs::path(), category);
    return relative;
  }();
  for (const KitFile& file : kit.files) {
    const fs::path target = folders[static_cast<std::size_t>(file.category)] / file.target_name;
    // The target below the data folder, made only for a file out of place.
    const auto named = [&] { return below_data_folder[static_cast<std::size_t>(file.category)] / file.target_name; };
    const Examined examined = examine(target);
    switch (examined.kind) {
      // Drops everything gathered so far, since one unreadable target makes the counts
      // meaningless; the callback may already have heard earlier files.
      case Examined::failed: return {InstallState::Unknown, 0, 0, {}};
      case Examined::folder:
        // Kept twice: the full path here for its own line in the details, the relative one among
        // the missing. `present` stays as it is.
        status.folders_at_targets.push_back(target);
        all_match = false;
        status.missing.push_back(named());
        out_of_place(FileOutOfPlace{FileOutOfPlace::How::folder, target});
        break;
      case Examined::absent:
        all_match = false;
        status.missing.push_back(named());
        out_of_place(FileOutOfPlace{FileOutOfPlace::How::missing, target});
        break;
      case Examined::other:
        ++status.present;
        all_match = false;
        status.differing.push_back(named());
        out_of_place(FileOutOfPlace{FileOutOfPlace::How::differs, target});
        break;
      case Examined::regular_file:
        ++status.present;
        // A source without a stamp has nothing to compare with, so its installed copy counts as
        // differing.
        if (!file.stamp || *file.stamp != examined.stamp) {
          all_match = false;
          status.differing.push_back(named());
          out_of_place(FileOutOfPlace{FileOutOfPlace::How::differs, target});
        }
        break;
    }
  }
  // Zero is tested first, so an empty kit, 0 of 0, comes out as Not installed rather than
  // Installed.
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
  if (terminal_is_busy(terminal_dir)) return {InstallState::Busy, 0, 0, {}, terminal_busy_message(terminal_dir)};
  if (const RecoveryPlan plan = plan_recovery(terminal_dir, kit); plan.action != RecoveryPlan::Action::Nothing)
    return {InstallState::Interrupted, 0, 0, {}, plan_description(plan)};
  return examine_files(kit, terminal_dir, [](const FileOutOfPlace&) {});
}

InstallStatus terminal_status(const Kit& kit, const TerminalInfo& terminal) {
  if (is_gone(terminal)) return {InstallState::NotFound, 0, 0, {}, gone_reason(terminal)};
  return kit_status(kit, path_from_utf8(terminal.path));
}

std::vector<FileOutOfPlace> files_out_of_place(const Kit& kit, const fs::path& terminal_dir) {
  std::vector<FileOutOfPlace> files;
  const InstallStatus status =
      examine_files(kit, terminal_dir, [&](const FileOutOfPlace& file) { files.push_back(file); });
  // The callback has heard the files before the one that failed, and such a partial list is thrown
  // away. An empty result thus means either nothing out of place or an examination that failed.
  if (status.state == InstallState::Unknown) return {};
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
  // The early returns that set a reason leave the lists empty, so a reason is not mixed with file
  // lines.
  if (!status.reason.empty()) details.push_back(status.reason);
  if (!status.differing.empty()) details.push_back(Message(DIFFERING, {file_list(status.differing)}));
  // Missing files are news only where some are present: Not installed misses them all.
  if (!status.missing.empty() && status.present > 0) details.push_back(Message(MISSING, {file_list(status.missing)}));
  // Not tied to `present`: a folder at the only target gives Not installed, and this line tells
  // why.
  for (const fs::path& folder : status.folders_at_targets) details.push_back(Message(FOLDER_AT_TARGET, {Message::path(folder)}));
  return details;
}

}  // namespace installer
