#pragma once
// Whether the kit is in a terminal: each kit file's installed copy compared with its source
// by size and last-modification time (the install gives every copy its kit file's times).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/message.h"
#include "deploy/kit.h"

namespace installer {

enum class InstallState { NotInstalled, Installed, UpdateAvailable, PartlyInstalled, Unknown, Interrupted, Busy };

// `total` counts the files of the kit (one per copy target, see KitFile) plus one for each
// refused entry, which is never present: nothing can install it. `present` counts the kit
// files found in the terminal.
//
// A file is present when a file is at its target (a link is followed: a dangling link is
// absence); it matches when that is a regular file of its source's size and exact
// modification time. A source that is missing or not a regular file never matches. A
// folder at a target is no installed file: it counts as missing and is named in
// `folders_at_targets`. `differing` and `missing` name the kit files that are present but do
// not match, and those absent (a folder at the target included), as paths relative to the
// terminal data folder, in kit order; a refused entry is in neither.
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
  Message reason;  // Interrupted: what the next install or uninstall will do, or why it cannot; Busy: who holds it
  std::vector<std::filesystem::path> differing;
  std::vector<std::filesystem::path> missing;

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
// - Interrupted: an install broken off earlier (a kill, a power cut) left its journal;
//   `reason` says what the next install or uninstall will do with it, or why it cannot
//   (plan_recovery, deploy/recovery.h);
// - Busy: another running copy of the program holds the terminal's lock.
// Reading a status changes nothing in the terminal: no lock is taken, nothing is finished,
// renamed or removed. One stat per kit file; file-system failures never throw.
InstallStatus kit_status(const Kit& kit, const std::filesystem::path& terminal_dir);

// "Installed", "Update available", "Partly installed (3 of 10)", "Not installed",
// "Unknown", "Interrupted", "Busy".
Message status_message(const InstallStatus& status);

// What a status adds for a closer look (the row's tooltip), a line each: why it is
// Interrupted; the files that differ from the kit ("Differs from the kit: a, b, c, d, e and
// 3 more": the first five, then how many more); the files missing, named the same way when
// some are present (Partly installed); then each folder that stands where a kit file belongs;
// none when there is nothing to add.
std::vector<Message> status_details(const InstallStatus& status);

}  // namespace installer
