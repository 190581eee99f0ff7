#include "deploy/deploy.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <system_error>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "base/presence.h"
#include "deploy/category_folders.h"
#include "deploy/install_unit.h"
#include "deploy/recovery.h"
#include "deploy/failure_reason.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The checks before a command refuse such a kit before any terminal is touched; this keeps
// the core from ever acting outside the category folders should one get through.
void refuse_if_entries_refused(const Kit& kit) {
  if (!kit.refused.empty())
    throw FsError(path_from_utf8(kit.refused.front()), std::make_error_code(std::errc::invalid_argument));
}

// True when the copy target is the kit file itself (the program folder is that category
// folder, or leads to it): the copy is already in place, and replacing the "earlier copy"
// would delete the kit. A link at the target is not the kit; it is replaced as usual.
bool is_kit_file_itself(const fs::path& source, const fs::path& target) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(target, error))) return false;
  return fs::equivalent(source, target, error) && !error;
}

constexpr MessageText NO_MQL5_ANY_MORE{
    "added_folder_gone",
    VORMALIN_TEXT("Message", "There is no MQL5 folder in %1 any more: the folder was moved or deleted.")};

// An added folder that holds no MQL5 is no terminal any more: the install would make its
// folders anew where the user removed them, and the uninstall has nothing to remove. Looked
// at again here, since the folder may have gone since the list was made.
bool is_gone(const TerminalInfo& terminal) {
  return terminal.origin == TerminalOrigin::Added && (!terminal.found || !holds_mql5(terminal.path));
}

}  // namespace

Message install_kit(const Kit& kit, const fs::path& terminal_dir) {
  refuse_if_entries_refused(kit);
  // A data folder deleted since the scan is made anew, as the category folders are.
  std::error_code error;
  fs::create_directories(terminal_dir, error);
  throw_if_failed(terminal_dir, error);
  TerminalSession session(TerminalFolder::open(terminal_dir));  // this copy alone; an interrupted install put right
  InstallUnit unit(session);  // undoes everything below if anything fails
  for (const Category category : ALL_CATEGORIES) unit.ensure_folder(category);
  for (const KitFile& file : kit.files) {
    if (!is_kit_file_itself(file.source, kit.target(terminal_dir, file))) unit.stage(file);
  }
  unit.put_in_place();
  return session.recovered().told();
}

Message uninstall_kit(const Kit& kit, const fs::path& terminal_dir) {
  refuse_if_entries_refused(kit);
  if (!entry_exists(terminal_dir)) return Message();  // nothing there to remove
  TerminalSession session(TerminalFolder::open(terminal_dir));
  CategoryFolders folders(session.terminal());
  for (const KitFile& file : kit.files) {
    const TerminalFolder* folder = folders.open(file.category, false);
    if (folder == nullptr) continue;
    switch (folder->examine(file.target_name).kind) {
      case FolderEntry::absent: break;
      case FolderEntry::folder:
        throw FsError(folder->path() / file.target_name, std::make_error_code(std::errc::is_a_directory));
      default: folder->remove_file(file.target_name);
    }
  }
  return session.recovered().told();
}

std::vector<std::string> check_files(const fs::path& program_dir, const FileLists& lists) {
  return prepare_kit(program_dir, lists).missing;
}

void remove_files(const std::string& terminal_path, const FileLists& lists) {
  // The removal needs no kit file: any program folder gives the same targets.
  uninstall_kit(prepare_kit(fs::path(), lists), path_from_utf8(terminal_path));
}

int DeployOutcome::served() const {
  return static_cast<int>(std::count_if(terminals.begin(), terminals.end(), [](const TerminalReport& report) { return report.served(); }));
}

int DeployOutcome::count(TerminalResult result) const {
  return static_cast<int>(std::count_if(terminals.begin(), terminals.end(),
                                        [&](const TerminalReport& report) { return report.result == result; }));
}

std::vector<TerminalReport> DeployOutcome::failures() const {
  std::vector<TerminalReport> failed;
  std::copy_if(terminals.begin(), terminals.end(), std::back_inserter(failed),
               [](const TerminalReport& report) { return report.result == TerminalResult::Failed; });
  return failed;
}

DeployOutcome deploy_to_terminals(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& terminals,
                                  const TerminalDone& done) {
  DeployOutcome outcome;
  for (const TerminalInfo& terminal : terminals) {
    TerminalReport& report = outcome.terminals.emplace_back(TerminalReport{terminal, TerminalResult::Changed, {}});
    if (is_gone(terminal)) {
      report.result = TerminalResult::NotFound;
      report.reason = Message(NO_MQL5_ANY_MORE, {Message::path(path_from_utf8(terminal.path))});
      if (done) done(report);
      continue;
    }
    try {
      const fs::path terminal_dir = path_from_utf8(terminal.path);
      report.recovered =
          command == DeployCommand::Install ? install_kit(kit, terminal_dir) : uninstall_kit(kit, terminal_dir);
    } catch (const std::exception& error) {
      report.result = TerminalResult::Failed;
      report.reason = failure_reason(terminal, error);
    }
    if (done) done(report);
  }
  return outcome;
}

}  // namespace installer
