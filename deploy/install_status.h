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
  Busy,      // another running copy of the program works on the terminal (shown as Interrupted)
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
// A file is present when a file is at its target (a link is followed: a dangling link is
// absence); it matches when that is a regular file of its source's size and exact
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
  Message reason;  // Interrupted and Busy: why the unfinished install could not be finished

  friend bool operator==(const InstallStatus&, const InstallStatus&) = default;
};

// The kit's status in one terminal data folder:
// - Installed: every file present and matching;
// - UpdateAvailable: every file present, some not matching;
// - PartlyInstalled: some present, some not;
// - NotInstalled: none present, and when the lists name no file at all;
// - Unknown: a target could not be examined for a reason other than absence (ENOENT or
//   ENOTDIR, so a category folder that is a file means its files are missing), e.g.
//   permission denied or a link loop; `present` and `total` are then 0.
// - Interrupted: an install broken off earlier (a kill, a power cut) could not be finished
//   or undone; `reason` says why and names the files concerned.
// - Busy: another running copy of the program is working on the terminal; `reason` says so.
// Before its files are examined, the terminal gets what an earlier run left finished
// (recover_terminal, deploy/recovery.h).
// One stat per kit file; file-system failures never throw.
InstallStatus kit_status(const Kit& kit, const std::filesystem::path& terminal_dir);

// The status as it stands, finishing nothing and touching nothing (a dry run's): Busy when
// another running copy holds the terminal, Interrupted while an unfinished install waits in
// its journal (the reason is the journal's refusal, or that the next command finishes or
// undoes it first), else the files' status as kit_status examines them.
InstallStatus kit_status_as_is(const Kit& kit, const std::filesystem::path& terminal_dir);

// kit_status (or kit_status_as_is when `as_is`) of a listed terminal; NotFound, without a
// look, for an added folder that no longer holds MQL5.
InstallStatus terminal_status(const Kit& kit, const TerminalInfo& terminal, bool as_is = false);

// A kit file that is not in the terminal as the status wants it, and how.
struct FileOutOfPlace {
  enum class How { missing, differs, folder } how = How::missing;
  std::filesystem::path target;

  friend bool operator==(const FileOutOfPlace&, const FileOutOfPlace&) = default;
};

// The kit files that keep a terminal from being Installed, in kit order, by kit_status's
// rules: missing (nothing there), differs (not a regular file of the kit file's size and
// time), folder (a folder at the target). Nothing when a target cannot be examined. A look
// for scripts (--json); one stat per kit file, never throws, finishes nothing.
std::vector<FileOutOfPlace> files_out_of_place(const Kit& kit, const std::filesystem::path& terminal_dir);

// "Installed", "Update available", "Partly installed (3 of 10)", nothing (NotInstalled),
// "Unknown", "Interrupted" (Busy too: the reason tells them apart), "Not found".
Message status_message(const InstallStatus& status);

// What a status adds for a closer look (the row's tooltip), a line each: why it is
// Interrupted, then each folder that stands where a kit file belongs; none when there is
// nothing to add.
std::vector<Message> status_details(const InstallStatus& status);

}  // namespace installer
