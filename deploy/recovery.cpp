#include "deploy/recovery.h"

#include <exception>
#include <map>
#include <optional>
#include <vector>

#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "deploy/category_folders.h"
#include "deploy/own_names.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The commands these texts name, as the window's buttons say them; another front end words
// them by their codes (recovery.h).
constexpr MessageText INSTALL_COMMAND{"command_install", VORMALIN_TEXT("Message", "INSTALL FILES")};
constexpr MessageText UNINSTALL_COMMAND{"command_uninstall", VORMALIN_TEXT("Message", "UNINSTALL FILES")};
constexpr MessageText WILL_COMPLETE{
    "recovery_will_complete", VORMALIN_TEXT("Message", "%1 and %2 will first finish the install interrupted at %3.")};
constexpr MessageText WILL_ROLL_BACK{
    "recovery_will_roll_back",
    VORMALIN_TEXT("Message", "%1 and %2 will first put back the earlier kit of the install interrupted at %3.")};
constexpr MessageText COMPLETED{"recovery_completed", VORMALIN_TEXT("Message", "finished the install interrupted at %1")};
constexpr MessageText ROLLED_BACK{"recovery_rolled_back", VORMALIN_TEXT("Message", "put the earlier kit back")};
constexpr MessageText NOT_PUT_RIGHT{
    "recovery_incomplete",
    VORMALIN_TEXT("Message",
                  "The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort "
                  "out these files, then delete the journal to use this terminal again: '%3'")};
constexpr MessageText NO_STABLE_IDS{
    "recovery_no_stable_ids",
    VORMALIN_TEXT("Message",
                  "this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the "
                  "install's own")};
constexpr MessageText FOLDER_DIFFERS{"recovery_folder_differs",
                                     VORMALIN_TEXT("Message", "the folder is not the one the install worked in: '%1'")};
constexpr MessageText FOLDER_MISSING{"recovery_folder_missing",
                                     VORMALIN_TEXT("Message", "the folder the install worked in is gone: '%1'")};
constexpr MessageText TARGET_CHANGED{
    "recovery_target_changed",
    VORMALIN_TEXT("Message", "'%1' was changed since, it is left as it is; the earlier copy is kept in '%2'")};
constexpr MessageText EARLIER_MISSING{
    "recovery_earlier_missing", VORMALIN_TEXT("Message", "the earlier copy of '%1' is no longer where it was set aside")};
constexpr MessageText FILE_DIFFERS{"recovery_file_differs",
                                   VORMALIN_TEXT("Message", "'%1' is not the file the install made, it is left as it is")};
constexpr MessageText NOT_PUT_BACK{"recovery_not_put_back",
                                   VORMALIN_TEXT("Message", "the earlier copy of '%1' could not be put back (%2), it is kept in '%3'")};
constexpr MessageText LIST_SEPARATOR{"list_separator", VORMALIN_TEXT("Message", "%1; %2")};

// The category folders the journal names, opened through the terminal's handle and proved to
// be the ones recorded.
struct RecordedFolders {
  CategoryFolders walker;
  std::map<Category, const TerminalFolder*> by_category;
  std::optional<Message> refusal;

  explicit RecordedFolders(const TerminalFolder& terminal) : walker(terminal) {}
};

void open_recorded(const Journal& journal, RecordedFolders& folders) {
  for (const JournalFolder& recorded : journal.folders) {
    const TerminalFolder* folder = nullptr;
    try {
      folder = folders.walker.open(recorded.category, false);
    } catch (const MessageError& failure) {
      folders.refusal = failure.message();
      return;
    }
    if (folder == nullptr) {
      fs::path shown;
      for (const fs::path& part : category_path(recorded.category)) shown /= part;
      folders.refusal = Message(FOLDER_MISSING, {Message::path(shown)});
      return;
    }
    const FileIdentity found = folder->identity();
    if (found.volume != recorded.identity.volume || found.file != recorded.identity.file) {
      folders.refusal = Message(FOLDER_DIFFERS, {Message::path(folder->path())});
      return;
    }
    folders.by_category[recorded.category] = folder;
  }
}

bool holds(const FolderEntry& entry, const FileIdentity& identity) {
  return (entry.kind == FolderEntry::regular_file || entry.kind == FolderEntry::link ||
          entry.kind == FolderEntry::other) &&
         entry.identity == identity;
}

bool holds(const FolderEntry& entry, const std::optional<FileIdentity>& identity) {
  return identity && holds(entry, *identity);
}

// What is at a step's three names now.
struct StepLook {
  FolderEntry staged, target, aside;
};

StepLook look_at(const TerminalFolder& folder, const JournalStep& step) {
  return {folder.examine(step.staged), folder.examine(step.name), folder.examine(step.aside)};
}

// The new copy is whole and can take its place: in place already, or staged with the target
// free for it (nothing there, or the earlier copy with its reserved name free).
bool can_complete(const StepLook& look, const JournalStep& step) {
  if (holds(look.target, step.new_copy)) return true;
  if (!holds(look.staged, step.new_copy)) return false;
  if (look.target.kind == FolderEntry::absent) return true;
  return holds(look.target, step.earlier) &&
         (look.aside.kind == FolderEntry::absent || holds(look.aside, step.placeholder));
}

// What the undo of a step cannot put right, as the step stands now; nothing when it can.
std::optional<Message> roll_back_problem(const TerminalFolder& folder, const StepLook& look, const JournalStep& step) {
  const fs::path target = folder.path() / step.name;
  const fs::path aside = folder.path() / step.aside;
  if (holds(look.target, step.new_copy) || look.target.kind == FolderEntry::absent) {
    if (!step.earlier || holds(look.aside, step.earlier)) return std::nullopt;
    return Message(EARLIER_MISSING, {Message::path(target)});
  }
  if (holds(look.target, step.earlier) || !step.earlier) return std::nullopt;  // a file of the user's where none was
  if (holds(look.aside, step.earlier)) return Message(TARGET_CHANGED, {Message::path(target), Message::path(aside)});
  return Message(EARLIER_MISSING, {Message::path(target)});
}

Message joined(const std::vector<Message>& items) {
  Message all = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) all = Message(LIST_SEPARATOR, {all, items[i]});
  return all;
}

Message not_put_right(const TerminalFolder& terminal, const Journal& journal, const std::vector<Message>& problems) {
  return Message(NOT_PUT_RIGHT, {Message::time(journal.started), joined(problems), Message::path(terminal.path() / JOURNAL_NAME)});
}

// The plan for a journal that was read: what recovery will do, or why it will not.
RecoveryPlan plan_for(const TerminalFolder& terminal, const Journal& journal, bool by_this_run) {
  RecoveryPlan plan;
  plan.started = journal.started;
  if (!journal.stable_ids && !by_this_run) {
    plan.action = RecoveryPlan::refuse;
    plan.reason = not_put_right(terminal, journal, {Message(NO_STABLE_IDS)});
    return plan;
  }
  RecordedFolders folders(terminal);
  open_recorded(journal, folders);
  if (folders.refusal) {
    plan.action = RecoveryPlan::refuse;
    plan.reason = not_put_right(terminal, journal, {*folders.refusal});
    return plan;
  }
  bool complete = !journal.rolling_back;
  std::vector<Message> problems;
  for (const JournalStep& step : journal.steps) {
    const TerminalFolder& folder = *folders.by_category.at(step.category);
    const StepLook look = look_at(folder, step);
    complete = complete && can_complete(look, step);
    if (auto problem = roll_back_problem(folder, look, step)) problems.push_back(std::move(*problem));
  }
  if (complete) {
    plan.action = RecoveryPlan::complete;
  } else if (problems.empty()) {
    plan.action = RecoveryPlan::roll_back;
  } else {
    plan.action = RecoveryPlan::refuse;
    plan.reason = not_put_right(terminal, journal, problems);
  }
  return plan;
}

// Removes the journal's own temporary file that a kill while it was rewritten left.
void remove_journal_leftover(const TerminalFolder& terminal, const std::string& token) {
  const fs::path name = own_temporary_name(JOURNAL_NAME, token, 0);
  const FolderEntry entry = terminal.examine(name);
  if (entry.kind != FolderEntry::regular_file || !entry.owned_by_us) return;
  try {
    terminal.remove_file(name);
  } catch (const std::exception&) {
  }
}

// Removes `name` when it still is the file recorded; a failure is left for the next run.
void remove_if_own(const TerminalFolder& folder, const fs::path& name, const std::optional<FileIdentity>& identity) {
  if (!identity || !holds(folder.examine(name), *identity)) return;
  try {
    folder.remove_file(name);
  } catch (const std::exception&) {
    // Still the run's own file under the run's token: the lock file left behind names it.
  }
}

void complete_steps(const Journal& journal, const RecordedFolders& folders) {
  for (const JournalStep& step : journal.steps) {
    const TerminalFolder& folder = *folders.by_category.at(step.category);
    const StepLook look = look_at(folder, step);
    if (holds(look.target, step.new_copy)) continue;
    if (holds(look.target, step.earlier)) folder.rename(step.name, step.aside);
    folder.rename(step.staged, step.name);
  }
}

// Undoes every step it can, newest first, each action on a file proved the install's own
// just before. Gives what could not be put right.
std::vector<Message> roll_back_steps(const Journal& journal, const RecordedFolders& folders) {
  std::vector<Message> problems;
  for (auto it = journal.steps.rbegin(); it != journal.steps.rend(); ++it) {
    const JournalStep& step = *it;
    const TerminalFolder& folder = *folders.by_category.at(step.category);
    const StepLook look = look_at(folder, step);
    if (auto problem = roll_back_problem(folder, look, step)) {
      problems.push_back(std::move(*problem));
    } else {
      try {
        if (holds(look.target, step.new_copy) && !step.earlier) folder.remove_file(step.name);
        else if (holds(look.aside, step.earlier)) folder.rename(step.aside, step.name);  // over the new copy, if there
      } catch (const FsError& failure) {
        problems.push_back(Message(NOT_PUT_BACK, {Message::path(folder.path() / step.name), failure.message(),
                                                  Message::path(folder.path() / step.aside)}));
        continue;
      }
    }
    remove_if_own(folder, step.staged, step.new_copy);
    remove_if_own(folder, step.aside, step.placeholder);
  }
  // Claimed only when every earlier copy is verifiably back.
  if (problems.empty()) {
    for (const JournalStep& step : journal.steps) {
      const TerminalFolder& folder = *folders.by_category.at(step.category);
      const FolderEntry target = folder.examine(step.name);
      if (step.earlier ? !holds(target, *step.earlier) : holds(target, step.new_copy))
        problems.push_back(Message(FILE_DIFFERS, {Message::path(folder.path() / step.name)}));
    }
  }
  return problems;
}

void sync_all(const RecordedFolders& folders) {
  for (const auto& [category, folder] : folders.by_category) folder->sync();
}

// Removes the temporary files of the run with `token` from the category folders and the
// terminal folder: regular files of this account whose names carry the token.
void remove_run_files(const TerminalFolder& terminal, const std::string& token) {
  if (!is_run_token(token)) return;
  const auto sweep = [&](const TerminalFolder& folder) {
    std::vector<fs::path> names;
    try {
      names = folder.list();
    } catch (const std::exception&) {
      return;
    }
    for (const fs::path& name : names) {
      if (!is_own_temporary_name(name, token)) continue;
      const FolderEntry entry = folder.examine(name);
      if (entry.kind != FolderEntry::regular_file || !entry.owned_by_us) continue;
      try {
        folder.remove_file(name);
      } catch (const std::exception&) {
      }
    }
  };
  sweep(terminal);
  CategoryFolders folders(terminal);
  for (const Category category : ALL_CATEGORIES) {
    try {
      if (const TerminalFolder* folder = folders.open(category, false)) sweep(*folder);
    } catch (const std::exception&) {
      // A folder that cannot be opened (or is refused) holds nothing the sweep may touch.
    }
  }
}

// The recovery under the terminal's lock: the journal's, then the files of a run killed
// before its journal (or after removing it, before it removed its set-aside copies). Once
// the terminal is whole, this run's token goes into the lock file.
RecoveryResult recover_locked(const TerminalFolder& terminal, TerminalLock& lock, const std::string& token) {
  JournalRead read = read_journal(terminal);
  if (read.outcome == JournalRead::refused) return {RecoveryResult::refused, {}, read.reason};
  RecoveryResult result;
  std::string journal_token;
  if (read.outcome == JournalRead::read) {
    journal_token = read.journal.token;
    result = carry_out(terminal, std::move(read.journal), false, false);
    if (!result.whole()) return result;
  }
  // What is left under the run's token once the terminal is whole is the run's own: a staged
  // copy a power cut cut short, or the files of a run killed before it wrote its journal.
  remove_run_files(terminal, journal_token);
  if (lock.token_of_killed_run() != journal_token) remove_run_files(terminal, lock.token_of_killed_run());
  lock.take_over(token);
  return result;
}

}  // namespace

RecoveryResult carry_out(const TerminalFolder& terminal, Journal journal, bool roll_back, bool by_this_run) {
  RecoveryResult result;
  result.started = journal.started;
  try {
    const RecoveryPlan plan = plan_for(terminal, journal, by_this_run);
    if (plan.action == RecoveryPlan::refuse) return {RecoveryResult::refused, journal.started, plan.reason};
    RecordedFolders folders(terminal);
    open_recorded(journal, folders);
    if (!roll_back && plan.action == RecoveryPlan::complete) {
      try {
        complete_steps(journal, folders);
        sync_all(folders);
        remove_journal(terminal);  // the commit point: from here on the earlier copies may go
        remove_journal_leftover(terminal, journal.token);
        for (const JournalStep& step : journal.steps) {
          const TerminalFolder& folder = *folders.by_category.at(step.category);
          remove_if_own(folder, step.aside, step.earlier);
          remove_if_own(folder, step.aside, step.placeholder);
        }
        result.outcome = RecoveryResult::completed;
        return result;
      } catch (const FsError&) {
        // A copy that cannot be put in place: the install is undone instead.
      }
    }
    if (!journal.rolling_back) {
      journal.rolling_back = true;  // from here on a kill ends in the undo, never in a completion
      write_journal(terminal, journal);
    }
    const std::vector<Message> problems = roll_back_steps(journal, folders);
    if (!problems.empty()) return {RecoveryResult::refused, journal.started, not_put_right(terminal, journal, problems)};
    sync_all(folders);
    remove_journal(terminal);
    remove_journal_leftover(terminal, journal.token);
    result.outcome = RecoveryResult::rolled_back;
  } catch (const std::exception& failure) {
    return {RecoveryResult::refused, journal.started, not_put_right(terminal, journal, {message_of(failure)})};
  }
  return result;
}

RecoveryPlan plan_recovery(const fs::path& terminal_dir) {
  // Nearly every terminal has no journal: one look by name answers for it, without opening
  // the folder (the status of a thousand terminals asks this of each).
  if (!entry_exists(terminal_dir / JOURNAL_NAME)) return {};
  try {
    const TerminalFolder terminal = TerminalFolder::open(terminal_dir);
    const JournalRead read = read_journal(terminal);
    if (read.outcome == JournalRead::absent) return {};
    if (read.outcome == JournalRead::refused) return {RecoveryPlan::refuse, {}, read.reason};
    return plan_for(terminal, read.journal, false);
  } catch (const std::exception&) {
    return {};
  }
}

Message plan_description(const RecoveryPlan& plan) {
  switch (plan.action) {
    case RecoveryPlan::nothing: return Message();
    case RecoveryPlan::complete:
      return Message(WILL_COMPLETE, {Message(INSTALL_COMMAND), Message(UNINSTALL_COMMAND), Message::time(plan.started)});
    case RecoveryPlan::roll_back:
      return Message(WILL_ROLL_BACK, {Message(INSTALL_COMMAND), Message(UNINSTALL_COMMAND), Message::time(plan.started)});
    case RecoveryPlan::refuse: return plan.reason;
  }
  return Message();
}

Message RecoveryResult::told() const {
  switch (outcome) {
    case completed: return Message(COMPLETED, {Message::time(started)});
    case rolled_back: return Message(ROLLED_BACK);
    case nothing: return Message();
    case refused:
    case busy: return reason;
  }
  return Message();
}

RecoveryResult recover_terminal(const fs::path& terminal_dir) {
  try {
    // No journal and no lock file: nothing to do and nothing to lock (the usual case).
    if (plan_recovery(terminal_dir).action == RecoveryPlan::nothing && !entry_exists(terminal_dir / TERMINAL_LOCK_NAME))
      return {};
    const TerminalFolder terminal = TerminalFolder::open(terminal_dir);
    TerminalLock lock(terminal);
    return recover_locked(terminal, lock, new_run_token());
  } catch (const TerminalBusy& busy) {
    return {RecoveryResult::busy, {}, busy.message()};
  } catch (const std::exception& failure) {
    return {RecoveryResult::refused, {}, message_of(failure)};
  }
}

TerminalSession::TerminalSession(TerminalFolder terminal)
    : terminal_(std::move(terminal)), token_(new_run_token()), lock_(terminal_) {
  recovered_ = recover_locked(terminal_, lock_, token_);
  if (!recovered_.whole()) throw MessageError(recovered_.reason);
}

}  // namespace installer
