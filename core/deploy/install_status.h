#pragma once
// Whether the kit is in a terminal: each kit file's installed copy compared with its source
// by size and last-modification time (the install gives every copy its kit file's times).

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

namespace installer {

enum class InstallState {
  NotInstalled,
  Installed,
  UpdateAvailable,
  PartlyInstalled,
  Unknown,
  Interrupted,
  Busy,      // another running copy of the program works on the terminal
  NotFound,  // an added folder that no longer holds MQL5 (terminal_status)
};

// The fixed word of a state for scripts (--json): "not_installed", "installed",
// "update_available", "partly_installed", "unknown", "interrupted", "busy", "not_found".
// Never translated, never changed once shipped.
std::string_view state_word(InstallState state);

// `total` counts the files of the kit (one per copy target, see KitFile) plus one for each
// refused entry, which is never present: nothing can install it. `present` counts the kit
// files found in the terminal.
//
// The folders are reached as the install reaches them (TerminalView, deploy/install_plan.h),
// so a status and the real run cannot disagree about a link on the way. A file is present
// when a file is at its target (a link there is followed where the link rules allow: a
// dangling link is absence; a link an elevated run does not follow is present and differs); it matches when that is a regular file of its source's size and exact
// modification time. A source that is missing or not a regular file never matches. A
// folder at a target is no installed file: it counts as missing and is named in
// `folders_at_targets`.
struct InstallStatus {
  InstallStatus() = default;
  InstallStatus(InstallState state_, int present_, int total_, std::vector<std::filesystem::path> folders = {},
                Message reason_ = {})
      : state(state_), present(present_), total(total_), folders_at_targets(std::move(folders)),
        reason(std::move(reason_)) {}

  InstallState state = InstallState::NotInstalled;
  int present = 0;
  int total = 0;
  std::vector<std::filesystem::path> folders_at_targets;
  // Interrupted: what the next install or uninstall will do, or why it cannot; Busy: who holds
  // it; NotFound: that the folder is gone; Unknown: why it cannot be looked at (the system's
  // reason, with the file or folder).
  Message reason;
  // The kit files that differ from the kit and those missing, as paths below the data folder.
  std::vector<std::filesystem::path> differing;
  std::vector<std::filesystem::path> missing;

  friend bool operator==(const InstallStatus&, const InstallStatus&) = default;
};

// The kit's status in one terminal data folder:
// - Installed: every file present and matching;
// - UpdateAvailable: every file present, some not matching;
// - PartlyInstalled: some present, some not;
// - NotInstalled: none present, and when the lists name no file at all;
// - Unknown: the terminal data folder, a category folder or a target could not be reached
//   for a reason other than absence (ENOENT or ENOTDIR, so a category folder that is a file
//   means its files are missing), e.g. permission denied, a link loop, a dangling link or
//   one an elevated run refuses on the way; `present` and `total` are then 0 and `reason`
//   is the failure the real run would report.
// - Interrupted: an install broken off earlier (a kill, a power cut) left its journal;
//   `reason` says what the next install or uninstall will do with it, or why it cannot
//   (plan_recovery, deploy/recovery.h);
// - Busy: another running copy of the program holds the terminal's lock.
// Reading a status changes nothing in the terminal: no lock is taken, nothing is finished,
// renamed or removed. One look per kit file through the open category folders;
// file-system failures never throw.
InstallStatus kit_status(const Kit& kit, const std::filesystem::path& terminal_dir);

// kit_status of a listed terminal; NotFound, without a look, for an added folder that no
// longer holds MQL5.
InstallStatus terminal_status(const Kit& kit, const TerminalInfo& terminal);

// A kit file that is not in the terminal as the status wants it, and how.
struct FileOutOfPlace {
  enum class How { missing, differs, folder } how = How::missing;
  std::filesystem::path target;

  friend bool operator==(const FileOutOfPlace&, const FileOutOfPlace&) = default;
};

// The kit files that keep a terminal from being Installed, in kit order, by kit_status's
// rules: missing (nothing there), differs (not a regular file of the kit file's size and
// time), folder (a folder at the target). Nothing when a target cannot be examined. For
// scripts (--json); one look per kit file through the open category folders, never throws,
// changes nothing.
std::vector<FileOutOfPlace> files_out_of_place(const Kit& kit, const std::filesystem::path& terminal_dir);

// "Installed", "Update available", "Partly installed (3 of 10)", "Not installed", "Unknown",
// "Interrupted", "Busy", "Not found".
Message status_message(const InstallStatus& status);

// What a status adds for a closer look (the row's tooltip), a line each: why it is
// Interrupted, Busy or Not found, the files that differ or are missing (the first five, then
// "and N more"), then each folder that stands where a kit file belongs; none when there is
// nothing to add.
std::vector<Message> status_details(const InstallStatus& status);

}  // namespace installer
