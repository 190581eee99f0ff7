#include "support/killed_install.h"

#include "deploy/category_folders.h"
#include "deploy/journal.h"
#include "deploy/own_names.h"
#include "deploy/terminal_lock.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace installer::test {

std::string leave_killed_install(const fs::path& terminal_dir, const Kit& kit, int renames, bool committed) {
  const TerminalFolder folder = TerminalFolder::open(terminal_dir);
  CategoryFolders folders(folder);
  Journal journal;
  journal.token = new_run_token();
  journal.process_id = 99999999;
  journal.started = "2026-12-15 10:00:00 UTC";
  unsigned n = 1;
  for (const Category category : ALL_CATEGORIES)
    journal.folders.push_back({category, folders.open(category, true)->identity()});
  for (const CreatedFolder& made : folders.created()) journal.created.push_back(made.relative);
  for (const KitFile& file : kit.files) {
    const TerminalFolder& category = *folders.open(file.category, false);
    JournalStep step{file.category, file.target_name, own_temporary_name(file.target_name, journal.token, n),
                     own_temporary_name(file.target_name, journal.token, n + 1), {}, {}, {}};
    n += 2;
    step.new_copy = category.create_copy(step.staged, file.source, category.path() / file.target_name);
    journal.steps.push_back(step);
  }
  for (JournalStep& step : journal.steps) {
    const TerminalFolder& category = *folders.open(step.category, false);
    step.placeholder = category.create_empty(step.aside);
    const FolderEntry there = category.examine(step.name);
    if (there.kind != FolderEntry::Kind::Absent) step.earlier = there.identity;
  }
  write_journal(folder, journal);
  int done = 0;
  for (const JournalStep& step : journal.steps) {
    const TerminalFolder& category = *folders.open(step.category, false);
    if (step.earlier && done++ < renames) category.rename(step.name, step.aside);
    if (done++ < renames) category.rename(step.staged, step.name);
  }
  if (committed) remove_journal(folder);
  write_bytes(terminal_dir / TERMINAL_LOCK_NAME, lock_file_content(journal.token));
  return journal.token;
}

}  // namespace installer::test
