#include "deploy/install_unit.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "deploy/file_ops.h"

namespace fs = std::filesystem;

namespace installer {

InstallUnit::InstallUnit(fs::path terminal_dir) : terminal_dir_(std::move(terminal_dir)) {
  // "T/" and "T" are one folder; the journal's targets are relative to it either way.
  if (terminal_dir_.has_parent_path() && terminal_dir_.filename().empty()) terminal_dir_ = terminal_dir_.parent_path();
}

InstallUnit::~InstallUnit() {
  if (!finished_) undo();
}

void InstallUnit::ensure_folder(const fs::path& folder) {
  // The levels that are missing, deepest first, so that an undo can take away exactly the
  // folders this attempt made.
  std::vector<fs::path> missing;
  for (fs::path level = folder; !level.empty() && !entry_exists(level); level = level.parent_path()) {
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  if (missing.empty()) return;
  created_folders_.insert(created_folders_.end(), missing.rbegin(), missing.rend());
  std::error_code error;
  fs::create_directories(folder, error);
  throw_if_failed(folder, error);
}

void InstallUnit::stage(const fs::path& source, const fs::path& target) {
  staged_.push_back(Staged{stage_copy(source, target), target});
}

void InstallUnit::write_down(bool rolling_back) {
  if (rolling_back) {
    Journal journal = *journal_;
    journal.rolling_back = true;
    write_journal(terminal_dir_, journal);
    return;
  }
  Journal journal;
  journal.process_id = current_process_id();
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const Staged& copy = staged_[i];
    JournalStep step;
    step.target = copy.target.lexically_relative(terminal_dir_);
    step.staged = copy.temporary.filename();
    step.aside = replacements_[i].aside.filename();
    step.size = entry_size(copy.temporary).value_or(0);
    step.earlier_size = entry_size(copy.target);
    journal.steps.push_back(std::move(step));
  }
  write_journal(terminal_dir_, journal);
  journal_ = std::move(journal);
}

void InstallUnit::put_in_place() {
  try {
    std::vector<fs::path> temporaries;
    for (const Staged& copy : staged_) temporaries.push_back(copy.temporary);
    sync_to_disk(temporaries);
    // Every name is reserved before the journal names it.
    for (const Staged& copy : staged_) replacements_.push_back(Replacement{copy.target, create_placeholder(copy.target)});
    write_down(false);
    for (; placed_ < staged_.size(); ++placed_) {
      const Staged& copy = staged_[placed_];
      Replacement& replacement = replacements_[placed_];
      replacement.earlier_aside = set_aside(copy.target, replacement.aside).has_value();
      move_into_place(copy.temporary, copy.target);
      replacement.new_copy_in_place = true;
    }
  } catch (const FsError& failure) {
    const std::string kept = undo();
    finished_ = true;
    if (kept.empty()) throw;
    throw FsError(failure.path(), failure.code(), Message::text(std::string(failure.what()) + " (" + kept + ")"));
  }
}

void InstallUnit::finish() noexcept {
  for (const Replacement& replacement : replacements_) discard_file(replacement.aside);
  try {
    if (journal_) remove_journal(terminal_dir_);
  } catch (const std::exception&) {
    // Left for the next run, which finds every new copy in place and completes at once.
  }
  finished_ = true;
}

std::string InstallUnit::undo() noexcept {
  if (journal_) {
    try {
      write_down(true);  // from here on a kill ends in the undo, never in a completion
    } catch (const std::exception&) {
      // The journal still lists every name; the next run decides from the files themselves.
    }
  }
  std::string kept;
  // Newest first: put each earlier file back where it was.
  for (auto it = replacements_.rbegin(); it != replacements_.rend(); ++it) {
    if (it->new_copy_in_place) discard_file(it->target);
    if (!it->earlier_aside) {
      discard_file(it->aside);  // the unused placeholder
      continue;
    }
    try {
      move_into_place(it->aside, it->target);
    } catch (const std::exception&) {
      if (!kept.empty()) kept += "; ";
      kept += "the earlier copy of '" + path_to_utf8(it->target) + "' is kept in '" + path_to_utf8(it->aside) +
              "' and is put back at the next start";
    }
  }
  for (std::size_t i = placed_; i < staged_.size(); ++i) discard_file(staged_[i].temporary);
  std::for_each(created_folders_.rbegin(), created_folders_.rend(), [](const fs::path& folder) {
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(folder, ignored))) fs::remove(folder, ignored);  // only when empty
  });
  if (journal_ && kept.empty()) {
    try {
      remove_journal(terminal_dir_);
    } catch (const std::exception&) {
      // The next run finds every earlier copy back and only tidies up.
    }
  }
  return kept;
}

}  // namespace installer
