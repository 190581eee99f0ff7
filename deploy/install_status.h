#pragma once
// Whether the kit is in a terminal: each listed file's installed copy compared with its kit
// file by size and last-modification time (the install gives every copy its kit file's times).

#include <filesystem>
#include <string>
#include <vector>

#include "config/file_lists.h"
#include "terminals/terminal_info.h"

namespace installer {

enum class InstallState { NotInstalled, Installed, UpdateAvailable, PartlyInstalled, Unknown, Interrupted };

// `total` counts the files the lists name, `present` those found in the terminal.
//
// What counts as one file: every non-blank entry names the file at its copy target
// (installed_file below its category folder). Entries that land on the same target (listed
// twice, or from two sub-folders with one last component) are one file, judged against the
// kit file of the last of them, which is the copy the install leaves there. An entry that is
// refused (is_valid_entry false) is one file that is never present: nothing can install it.
// An entry whose kit file is missing or not a regular file is judged at its target like any
// other, but never matches.
//
// A file is present when anything is at its target (a link is followed: a dangling link is
// absence); it matches when that is a regular file of the kit file's size and exact
// modification time.
struct InstallStatus {
  InstallState state = InstallState::NotInstalled;
  int present = 0;
  int total = 0;
  std::string reason{};  // Interrupted: why the unfinished install could not be finished

  friend bool operator==(const InstallStatus&, const InstallStatus&) = default;
};

// One status per terminal, in the given order:
// - Installed: every file present and matching;
// - UpdateAvailable: every file present, some not matching;
// - PartlyInstalled: some present, some not;
// - NotInstalled: none present, and when the lists name no file at all;
// - Unknown: a target could not be examined for a reason other than absence (ENOENT or
//   ENOTDIR, so a category folder that is a file means its files are missing), e.g.
//   permission denied or a link loop; `present` and `total` are then 0.
// - Interrupted: an install broken off earlier (a kill, a power cut) could not be finished
//   or undone, or another running copy of the program is working on the terminal; `reason`
//   says which and names the files concerned. Before its files are examined, each terminal
//   gets what an earlier run left finished (recover_terminal, deploy/recovery.h).
// Each kit file is examined once for all terminals, then one stat per file per terminal.
// File-system failures never throw.
std::vector<InstallStatus> installation_statuses(const std::filesystem::path& program_dir,
                                                 const std::vector<TerminalInfo>& terminals, const FileLists& lists);

// "Installed", "Update available", "Partly installed (3 of 10)", "" (NotInstalled), "Unknown",
// "Interrupted".
std::string status_text(const InstallStatus& status);

}  // namespace installer
