#include "deploy/deploy.h"

#include <exception>
#include <system_error>
#include <utility>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/file_ops.h"
#include "deploy/install_unit.h"
#include "deploy/recovery.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// Calls `action(entry)` for every non-blank entry of a category, in list order.
template <typename Action>
void for_each_entry(const FileLists& lists, Category category, Action&& action) {
  for (const std::string& entry : list_of(lists, category)) {
    if (!is_blank(entry)) action(entry);
  }
}

// The window refuses such entries before any terminal is touched; this keeps the core from
// ever acting outside the category folders should one get through.
void refuse_invalid_entries(const FileLists& lists) {
  const std::vector<std::string> invalid = invalid_entries(lists);
  if (!invalid.empty()) throw FsError(path_from_utf8(invalid.front()), std::make_error_code(std::errc::invalid_argument));
}

// True when the copy target is the kit file itself (the program folder is that category
// folder, or leads to it): the copy is already in place, and removing the "earlier copy"
// would delete the kit. A link at the target is not the kit; it is replaced as usual.
bool is_kit_file_itself(const fs::path& kit, const fs::path& target) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(target, error))) return false;
  return fs::equivalent(kit, target, error) && !error;
}

// The lists without the entries whose kit file already lies at its copy target in this
// terminal. Only valid entries can go, so the removal still refuses the others.
FileLists without_kit_files_in_place(const fs::path& program_dir, const fs::path& terminal_dir, const FileLists& lists) {
  FileLists remaining = lists;
  for (const Category category : ALL_CATEGORIES) {
    const fs::path folder = category_folder(terminal_dir, category);
    std::erase_if(list_of(remaining, category), [&](const std::string& entry) {
      return !is_blank(entry) && is_valid_entry(entry) &&
             is_kit_file_itself(kit_file(program_dir, entry), installed_file(folder, entry));
    });
  }
  return remaining;
}

// Runs `work` for each terminal under its own guard: a failure ends the work on that
// terminal only and is recorded in the outcome.
template <typename Work>
DeployOutcome serve_each(const std::vector<TerminalInfo>& terminals, Work&& work) {
  DeployOutcome outcome;
  for (const TerminalInfo& terminal : terminals) {
    try {
      work(terminal.path);
      ++outcome.served;
    } catch (const std::exception& failure) {
      outcome.failures.push_back(TerminalFailure{terminal.name, failure.what()});
    }
  }
  return outcome;
}

}  // namespace

std::vector<std::string> check_files(const fs::path& program_dir, const FileLists& lists) {
  std::vector<std::string> missing;
  for (const Category category : ALL_CATEGORIES) {
    for_each_entry(lists, category, [&](const std::string& entry) {
      // Follows links: a kit file is something to read, so a dangling link is as good as absent.
      std::error_code ignored;
      if (!fs::exists(kit_file(program_dir, entry), ignored)) missing.push_back(entry);
    });
  }
  return missing;
}

void remove_files(const std::string& terminal_path, const FileLists& lists) {
  refuse_invalid_entries(lists);
  const fs::path terminal_dir = path_from_utf8(terminal_path);
  const TerminalSession session(terminal_dir);  // this copy of the program alone, an interrupted install finished
  for (const Category category : ALL_CATEGORIES) {
    const fs::path folder = category_folder(terminal_dir, category);
    for_each_entry(lists, category, [&](const std::string& entry) {
      const fs::path target = installed_file(folder, entry);
      delete_file_if_present(target);
    });
  }
}

void install_files(const fs::path& program_dir, const std::string& terminal_path, const FileLists& lists) {
  refuse_invalid_entries(lists);
  const fs::path terminal_dir = path_from_utf8(terminal_path);
  const TerminalSession session(terminal_dir);  // this copy of the program alone, an interrupted install finished
  const FileLists to_copy = without_kit_files_in_place(program_dir, terminal_dir, lists);
  InstallUnit unit(terminal_dir);  // undoes everything below if anything fails
  for (const Category category : ALL_CATEGORIES) {
    const fs::path folder = category_folder(terminal_dir, category);
    unit.ensure_folder(folder);
    for_each_entry(to_copy, category, [&](const std::string& entry) {
      unit.stage(kit_file(program_dir, entry), installed_file(folder, entry));
    });
  }
  unit.put_in_place();
  unit.finish();
}

DeployOutcome install_to_terminals(const fs::path& program_dir, const std::vector<TerminalInfo>& terminals,
                                   const FileLists& lists) {
  return serve_each(terminals,
                    [&](const std::string& terminal_path) { install_files(program_dir, terminal_path, lists); });
}

DeployOutcome uninstall_from_terminals(const std::vector<TerminalInfo>& terminals, const FileLists& lists) {
  return serve_each(terminals, [&](const std::string& terminal_path) { remove_files(terminal_path, lists); });
}

}  // namespace installer
