#include "deploy/recovery.h"

#include <exception>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/failure_reason.h"
#include "deploy/file_ops.h"
#include "deploy/journal.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// One step's files, as full paths.
struct StepFiles {
  fs::path target;
  fs::path staged;
  fs::path aside;
};

StepFiles files_of(const fs::path& terminal_dir, const JournalStep& step) {
  const fs::path target = terminal_dir / step.target;
  return {target, target.parent_path() / step.staged, target.parent_path() / step.aside};
}

// Where a step's new copy is whole: staged under its temporary name or already at its target.
bool new_copy_is_whole(const StepFiles& files, const JournalStep& step) {
  if (const auto staged = entry_size(files.staged)) return *staged == step.size;
  return entry_size(files.target) == step.size;
}

// The earlier copy lies under its set-aside name: that name holds a file of its size, and the
// target no longer holds it (before the rename aside, the name is an empty placeholder and
// both the staged copy and the earlier copy are still where they were).
bool earlier_copy_is_aside(const StepFiles& files, const JournalStep& step) {
  if (!step.earlier_size || entry_size(files.aside) != step.earlier_size) return false;
  return !(entry_size(files.staged) && entry_size(files.target));
}

void complete(const fs::path& terminal_dir, const Journal& journal) {
  for (const JournalStep& step : journal.steps) {
    const StepFiles files = files_of(terminal_dir, step);
    if (!entry_size(files.staged)) continue;  // already in place
    if (entry_size(files.target)) move_into_place(files.target, files.aside);
    move_into_place(files.staged, files.target);
  }
  for (const JournalStep& step : journal.steps) discard_file(files_of(terminal_dir, step).aside);
}

// Puts every earlier copy back, newest first. Gives the note on each earlier copy that could
// not be put back (empty when all are back); those keep the journal.
std::string roll_back(const fs::path& terminal_dir, const Journal& journal) {
  std::string kept;
  for (auto step = journal.steps.rbegin(); step != journal.steps.rend(); ++step) {
    const StepFiles files = files_of(terminal_dir, *step);
    try {
      const bool earlier_aside = earlier_copy_is_aside(files, *step);
      if (earlier_aside) {
        discard_file(files.target);  // the new copy, if it got there (read-only or not)
        move_into_place(files.aside, files.target);
      } else if (!step->earlier_size && !entry_size(files.staged)) {
        delete_file_if_present(files.target);  // a new copy where there was none before
      }
      if (entry_size(files.staged)) discard_file(files.staged);
      if (!earlier_aside && entry_size(files.aside) == std::uintmax_t{0}) discard_file(files.aside);  // the placeholder
    } catch (const std::exception& failure) {
      if (!kept.empty()) kept += "; ";
      kept += std::string(failure.what()) + ": the earlier copy is kept in '" + path_to_utf8(files.aside) + "'";
    }
  }
  return kept;
}

// Removes this program's temporary files left by processes that are gone: staged copies
// and placeholders of an install that ended before its journal was written.
void remove_stray_temporaries(const fs::path& terminal_dir) {
  const unsigned long self = current_process_id();
  const auto sweep = [&](const fs::path& folder, const fs::path& only_for) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const fs::path name = it->path().filename();
      unsigned long owner = 0;
      if (!is_temporary_name(name, &owner) || owner == self || is_process_running(owner)) continue;
      if (!only_for.empty() && !path_to_utf8(name).starts_with("." + path_to_utf8(only_for) + ".")) continue;
      std::error_code kind_error;
      if (it->is_directory(kind_error) && !it->is_symlink(kind_error)) continue;  // never a folder
      discard_file(it->path());
    }
  };
  for (const Category category : ALL_CATEGORIES) sweep(category_folder(terminal_dir, category), fs::path());
  sweep(terminal_dir, fs::path(JOURNAL_NAME));  // the journal's own temporary file
}

RecoveryResult recover_locked(const fs::path& terminal_dir) {
  RecoveryResult result;
  JournalRead read = read_journal(terminal_dir);
  if (read.outcome == JournalRead::refused) return {RecoveryResult::unrecoverable, read.reason};
  if (read.outcome == JournalRead::read) {
    Journal& journal = read.journal;
    bool whole = !journal.rolling_back;
    for (const JournalStep& step : journal.steps) whole = whole && new_copy_is_whole(files_of(terminal_dir, step), step);
    try {
      if (whole) {
        complete(terminal_dir, journal);
        result.outcome = RecoveryResult::completed;
      }
    } catch (const std::exception&) {
      whole = false;  // a copy that cannot be put in place: undo instead
    }
    if (!whole) {
      try {
        if (!journal.rolling_back) {
          journal.rolling_back = true;
          write_journal(terminal_dir, journal);
        }
      } catch (const std::exception& failure) {
        return {RecoveryResult::unrecoverable, std::string("Interrupted install, not undone: ") + failure.what()};
      }
      if (const std::string kept = roll_back(terminal_dir, journal); !kept.empty())
        return {RecoveryResult::unrecoverable, "Interrupted install, not fully undone: " + kept};
      result.outcome = RecoveryResult::rolled_back;
    }
    try {
      remove_journal(terminal_dir);
    } catch (const std::exception& failure) {
      return {RecoveryResult::unrecoverable, failure.what()};
    }
  }
  remove_stray_temporaries(terminal_dir);
  return result;
}

}  // namespace

RecoveryResult recover_terminal(const fs::path& terminal_dir) {
  try {
    // The usual case: no journal and no lock file left by a killed run, nothing to do. (Strays
    // of older runs are removed by the next install or uninstall.)
    if (!entry_size(terminal_dir / JOURNAL_NAME) && !entry_size(terminal_dir / TERMINAL_LOCK_NAME)) return {};
    const TerminalLock lock(terminal_dir);
    return recover_locked(terminal_dir);
  } catch (const TerminalBusy& busy) {
    return {RecoveryResult::busy, busy.what()};
  } catch (const std::exception& failure) {
    return {RecoveryResult::unrecoverable, failure.what()};
  }
}

TerminalSession::TerminalSession(const fs::path& terminal_dir) : lock_(terminal_dir) {
  const RecoveryResult recovered = recover_locked(terminal_dir);
  if (!recovered.ok()) throw MessageError(interrupted_reason(recovered.reason));
  recovered_ = recovered.outcome;
}

}  // namespace installer
