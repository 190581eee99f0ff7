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
#include "deploy/terminal_lock.h"
#include "deploy/terminal_session.h"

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
constexpr MessageText FOLDER_DIFFERS{"recovery_folder_differs",
                                     VORMALIN_TEXT("Message", "the folder is not the one the install worked in: '%1'")};
constexpr MessageText FOLDER_MISSING{"recovery_folder_missing",
                                     VORMALIN_TEXT("Message", "the folder the install worked in is gone: '%1'")};
constexpr MessageText FILE_DIFFERS{"recovery_file_differs",
                                   VORMALIN_TEXT("Message", "'%1' is not the file the install made, it is left as it is")};
constexpr MessageText NOT_PUT_BACK{"recovery_not_put_back",
                                   VORMALIN_TEXT("Message", "the earlier copy of '%1' could not be put back (%2), it is kept in '%3'")};

// The category folders the journal names, opened through the terminal's handle and proved to
// be the ones recorded (by file id: the device number may have changed since a reboot).
struct RecordedFolders {
  CategoryFolders walker;
  std::map<Category, const TerminalFolder*> by_category;
  std::optional<Message> refusal;

  RecordedFolders(const TerminalFolder& terminal, const Journal& journal) : walker(terminal) {
    for (const JournalFolder& recorded : journal.folders) {
      const TerminalFolder* folder = nullptr;
      try {
        folder = walker.open(recorded.category, false);
      } catch (const MessageError& failure) {
        refusal = failure.message();
        return;
      }
      if (folder == nullptr) {
        fs::path shown;
        for (const fs::path& part : category_path(recorded.category)) shown /= part;
        refusal = Message(FOLDER_MISSING, {Message::path(shown)});
        return;
      }
      const FileIdentity found = folder->identity();
      if (found.file != recorded.identity.file || found.file_high != recorded.identity.file_high) {
        refusal = Message(FOLDER_DIFFERS, {Message::path(folder->path())});
        return;
      }
      by_category[recorded.category] = folder;
    }
  }

  const TerminalFolder& of(Category category) const { return *by_category.at(category); }

  std::vector<const TerminalFolder*> all() const {
    std::vector<const TerminalFolder*> folders;
    for (const auto& [category, folder] : by_category) folders.push_back(folder);
    return folders;
  }
};

RecoveryLook look_now(const Journal& journal, const RecordedFolders& folders) {
  RecoveryLook look;
  look.folders_refused = folders.refusal;
  if (look.folders_refused) return look;
  for (const JournalStep& step : journal.steps) {
    const TerminalFolder& folder = folders.of(step.category);
    look.steps.push_back({folder.path(), folder.examine(step.staged), folder.examine(step.name), folder.examine(step.aside)});
  }
  return look;
}

// Does one act when its file still is what the decision saw. Throws FsError.
void perform(const RecoveryAct& act, const Journal& journal, const RecordedFolders& folders) {
  const JournalStep& step = journal.steps.at(act.step);
  const TerminalFolder& folder = folders.of(step.category);
  if (!matches(folder.examine(act.from), act.expect, step, journal))
    throw FsError(folder.path() / act.from, std::make_error_code(std::errc::operation_canceled));
  if (act.kind == RecoveryAct::Kind::Rename) folder.rename(act.from, act.to);
  else folder.remove_file(act.from);
}

// Removes the journal's own temporary file that a kill while it was written left.
void remove_journal_leftover(const TerminalFolder& terminal, const std::string& token) {
  const fs::path name = own_temporary_name(JOURNAL_NAME, token, 0);
  if (!terminal.examine(name).is_own_file()) return;
  try {
    terminal.remove_file(name);
  } catch (const std::exception&) {
  }
}

// Removes the folders the install made, newest first, where they are still empty: the
// terminal as it was before. A folder that cannot be removed (not empty, or held open on
// Windows) stays.
void remove_created_folders(const TerminalFolder& terminal, const Journal& journal) {
  for (auto made = journal.created.rbegin(); made != journal.created.rend(); ++made) {
    try {
      const fs::path relative = path_from_utf8(*made);
      std::optional<TerminalFolder> parent;
      for (const fs::path& part : relative.parent_path()) {
        parent = (parent ? *parent : terminal).child(part, false);
        if (!parent) break;
      }
      if (relative.has_parent_path() && !parent) continue;
      (parent ? *parent : terminal).remove_empty_folder(relative.filename());
    } catch (const std::exception&) {
    }
  }
}

// The undo, once decided: the journal renamed to mark it (writing nothing), every act done
// that can be, and the claim checked on disk before it is made.
RecoveryResult roll_back(const TerminalFolder& terminal, Journal& journal, const RecordedFolders& folders,
                         const RecoveryDecision& decision) {
  if (!journal.rolling_back) {
    mark_rolling_back(terminal);  // from here on a kill ends in the undo, never in a completion
    journal.rolling_back = true;
  }
  std::vector<Message> problems;
  for (const RecoveryAct& act : decision.acts) {
    try {
      perform(act, journal, folders);
    } catch (const FsError& failure) {
      const JournalStep& step = journal.steps[act.step];
      const fs::path folder = folders.of(step.category).path();
      if (act.kind == RecoveryAct::Kind::Rename)
        problems.push_back(
            Message(NOT_PUT_BACK, {Message::path(folder / step.name), failure.message(), Message::path(folder / step.aside)}));
    }
  }
  // Claimed only when every earlier copy is verifiably back and no new copy is left.
  const RecoveryLook after = look_now(journal, folders);
  for (std::size_t i = 0; problems.empty() && i < journal.steps.size(); ++i) {
    const JournalStep& step = journal.steps[i];
    const StepLook& seen = after.steps[i];
    if (step.earlier ? !is_earlier_copy(seen.target, step) : is_new_copy(seen.target, step, journal))
      problems.push_back(Message(FILE_DIFFERS, {Message::path(seen.folder / step.name)}));
  }
  if (!problems.empty())
    return {RecoveryResult::Outcome::Refused, journal.started, not_put_right(terminal.path() / JOURNAL_UNDO_NAME, journal, problems)};
  remove_created_folders(terminal, journal);
  make_durable(folders.all());
  remove_journal(terminal);
  remove_journal_leftover(terminal, journal.token);
  return {RecoveryResult::Outcome::RolledBack, journal.started, {}};
}

}  // namespace

KitNames kit_names(const Kit& kit) {
  KitNames names;
  for (const KitFile& file : kit.files) names.emplace_back(file.category, file.target_name);
  return names;
}

bool commit_install(const TerminalFolder& terminal, const Journal& journal,
                    const std::function<const TerminalFolder&(Category)>& folder_of) {
  // The commit point. Its removal is made durable with the deletions below, by the caller's
  // make_durable: the new copies are durably in place already, so should a power cut bring
  // the journal back, the next run finds them whole and only finishes the install.
  remove_journal(terminal, false);
  remove_journal_leftover(terminal, journal.token);
  bool all_gone = true;
  for (const JournalStep& step : journal.steps) {
    try {
      const TerminalFolder& folder = folder_of(step.category);
      const FolderEntry aside = folder.examine(step.aside);
      if (is_earlier_copy(aside, step) || is_placeholder(aside, step)) folder.remove_file(step.aside);
    } catch (const std::exception&) {
      all_gone = false;  // another program holds it: the next run removes it by this run's token
    }
  }
  return all_gone;
}

bool sweep_run_files(const TerminalFolder& terminal, const std::string& token) {
  if (!is_run_token(token)) return true;
  bool all_gone = true;
  const auto sweep = [&](const TerminalFolder& folder) {
    std::vector<fs::path> names;
    try {
      names = folder.list();
    } catch (const std::exception&) {
      return;
    }
    for (const fs::path& name : names) {
      if (!is_own_temporary_name(name, token) || !folder.examine(name).is_own_file()) continue;
      try {
        folder.remove_file(name);
      } catch (const std::exception&) {
        all_gone = false;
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
  return all_gone;
}

RecoveryResult carry_out(const TerminalFolder& terminal, Journal journal, bool undo, const KitNames* kit) {
  const fs::path journal_file = terminal.path() / (journal.rolling_back ? JOURNAL_UNDO_NAME : JOURNAL_NAME);
  try {
    const RecordedFolders folders(terminal, journal);
    RecoveryDecision decision = decide_recovery(journal, look_now(journal, folders), kit, undo);
    if (decision.action == RecoveryPlan::Action::Refuse)
      return {RecoveryResult::Outcome::Refused, journal.started, not_put_right(journal_file, journal, decision.problems)};
    if (decision.action == RecoveryPlan::Action::Complete) {
      try {
        for (const RecoveryAct& act : decision.acts) perform(act, journal, folders);
        make_durable(folders.all());
        commit_install(terminal, journal, [&](Category category) -> const TerminalFolder& { return folders.of(category); });
        std::vector<const TerminalFolder*> written = folders.all();
        written.push_back(&terminal);
        make_durable(written);  // "finished" is told only once it holds on disk
        return {RecoveryResult::Outcome::Completed, journal.started, {}};
      } catch (const FsError&) {
        // A copy that cannot be put in place: the install is undone instead, as it stands now.
        decision = decide_recovery(journal, look_now(journal, folders), kit, true);
        if (decision.action == RecoveryPlan::Action::Refuse)
          return {RecoveryResult::Outcome::Refused, journal.started, not_put_right(journal_file, journal, decision.problems)};
      }
    }
    return roll_back(terminal, journal, folders, decision);
  } catch (const std::exception& failure) {
    return {RecoveryResult::Outcome::Refused, journal.started, not_put_right(journal_file, journal, {message_of(failure)})};
  }
}

RecoveryPlan plan_recovery(const fs::path& terminal_dir, const Kit& kit) {
  // Nearly every terminal has no journal: a look by name answers for it, without opening the
  // folder (the status of a thousand terminals asks this of each).
  if (!entry_exists(terminal_dir / JOURNAL_NAME) && !entry_exists(terminal_dir / JOURNAL_UNDO_NAME)) return {};
  try {
    const TerminalFolder terminal = TerminalFolder::open(terminal_dir);
    const JournalRead read = read_journal(terminal);
    if (read.outcome == JournalRead::Outcome::Absent) return {};
    if (read.outcome == JournalRead::Outcome::Refused) return {RecoveryPlan::Action::Refuse, {}, read.reason};
    const Journal& journal = read.journal;
    const RecordedFolders folders(terminal, journal);
    const KitNames names = kit_names(kit);
    const RecoveryDecision decision = decide_recovery(journal, look_now(journal, folders), &names, false);
    RecoveryPlan plan{decision.action, journal.started, {}};
    if (decision.action == RecoveryPlan::Action::Refuse)
      plan.reason = not_put_right(terminal.path() / (journal.rolling_back ? JOURNAL_UNDO_NAME : JOURNAL_NAME), journal,
                                  decision.problems);
    return plan;
  } catch (const std::exception&) {
    return {};
  }
}

Message plan_description(const RecoveryPlan& plan) {
  switch (plan.action) {
    case RecoveryPlan::Action::Nothing: return Message();
    case RecoveryPlan::Action::Complete:
      return Message(WILL_COMPLETE, {Message(INSTALL_COMMAND), Message(UNINSTALL_COMMAND), Message::time(plan.started)});
    case RecoveryPlan::Action::RollBack:
      return Message(WILL_ROLL_BACK, {Message(INSTALL_COMMAND), Message(UNINSTALL_COMMAND), Message::time(plan.started)});
    case RecoveryPlan::Action::Refuse: return plan.reason;
  }
  return Message();
}

Message RecoveryResult::told() const {
  switch (outcome) {
    case Outcome::Completed: return Message(COMPLETED, {Message::time(started)});
    case Outcome::RolledBack: return Message(ROLLED_BACK);
    case Outcome::Nothing: return Message();
    case Outcome::Refused:
    case Outcome::Busy: return reason;
  }
  return Message();
}

RecoveryResult recover_terminal(const fs::path& terminal_dir, const Kit& kit) {
  try {
    // No journal and no lock file: nothing to do and nothing to lock (the usual case).
    if (plan_recovery(terminal_dir, kit).action == RecoveryPlan::Action::Nothing &&
        !entry_exists(terminal_dir / TERMINAL_LOCK_NAME))
      return {};
    TerminalSession session(TerminalFolder::open(terminal_dir), kit, TerminalSession::Purpose::Recover);
    RecoveryResult result = session.recovered();
    session.finish({});
    return result;
  } catch (const TerminalBusy& busy) {
    return {RecoveryResult::Outcome::Busy, {}, busy.message()};
  } catch (const std::exception& failure) {
    return {RecoveryResult::Outcome::Refused, {}, message_of(failure)};
  }
}

}  // namespace installer
