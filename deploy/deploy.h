#pragma once
// Install and uninstall of the kit into terminal data folders.

#include <filesystem>
#include <string>
#include <vector>

#include "config/file_lists.h"
#include "terminals/terminal_info.h"

namespace installer {

// The non-blank entries whose kit file is absent from the program folder, as written, in
// category order then list order; an entry listed twice is named twice.
std::vector<std::string> check_files(const std::filesystem::path& program_dir, const FileLists& lists);

// Removes the listed files from the four category folders of one terminal. The first
// failure (a file that cannot be deleted, a folder in the way) ends it. Throws FsError.
void remove_files(const std::string& terminal_path, const FileLists& lists);

// Creates each category folder and puts a fresh copy of each listed kit file into it, in
// place of any earlier copy. A kit file that already lies at its copy target (the program
// folder is that category folder) is left as it is. All or nothing: the first failure ends
// it with the terminal as it was before (earlier copies back, created folders removed).
// Throws FsError.
void install_files(const std::filesystem::path& program_dir, const std::string& terminal_path,
                   const FileLists& lists);

struct TerminalFailure {
  std::string name;   // the terminal's display name
  std::string error;  // the system's description of the failure, with its path
};

struct DeployOutcome {
  int served = 0;  // terminals finished without a failure
  std::vector<TerminalFailure> failures;  // in terminal order
};

// Installs into each terminal in order; a failure ends the work on that terminal only and
// is recorded in the outcome (the caller shows it as "Error at {name}: {error}").
DeployOutcome install_to_terminals(const std::filesystem::path& program_dir,
                                   const std::vector<TerminalInfo>& terminals, const FileLists& lists);

// Removes the listed files from each terminal in order; a failure ends the work on that
// terminal only and is recorded in the outcome.
DeployOutcome uninstall_from_terminals(const std::vector<TerminalInfo>& terminals, const FileLists& lists);

}  // namespace installer
