#include "deploy/recovery_decision.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace installer {

namespace {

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
constexpr MessageText TARGET_CHANGED{
    "recovery_target_changed",
    VORMALIN_TEXT("Message", "'%1' was changed since, it is left as it is; the earlier copy is kept in '%2'")};
constexpr MessageText EARLIER_MISSING{
    "recovery_earlier_missing", VORMALIN_TEXT("Message", "the earlier copy of '%1' is no longer where it was set aside")};
constexpr MessageText FILE_DIFFERS{"recovery_file_differs",
                                   VORMALIN_TEXT("Message", "'%1' is not the file the install made, it is left as it is")};
constexpr MessageText NOT_IN_KIT{
    "recovery_not_in_kit",
    VORMALIN_TEXT("Message", "'%1' is not a file the kit beside the program lists, it is left as it is")};
constexpr MessageText LIST_SEPARATOR{"list_separator", VORMALIN_TEXT("Message", "%1; %2")};

constexpr std::int64_t NANOSECONDS = 1'000'000'000;

Message joined(const std::vector<Message>& items) {
  Message all = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) all = Message(LIST_SEPARATOR, {all, items[i]});
  return all;
}

bool is_absent(const FolderEntry& entry) { return entry.kind == FolderEntry::Kind::Absent; }

// A record the install could have made: the placeholder empty, and the three files distinct.
bool record_is_sound(const JournalStep& step) {
  if (step.placeholder.size != 0 || step.placeholder == step.new_copy) return false;
  return !step.earlier || (*step.earlier != step.new_copy && *step.earlier != step.placeholder);
}

// The new copy is whole and can take its place: in place already, or staged with the target
// free for it (nothing there, or the earlier copy with its reserved name free).
bool can_complete(const StepLook& look, const JournalStep& step, const Journal& journal) {
  if (is_new_copy(look.target, step, journal)) return true;
  if (!is_new_copy(look.staged, step, journal)) return false;
  if (is_absent(look.target)) return true;
  return is_earlier_copy(look.target, step) && (is_absent(look.aside) || is_placeholder(look.aside, step));
}

// What the undo of a step cannot put right, as the step stands now; nothing when it can.
std::optional<Message> roll_back_problem(const StepLook& look, const JournalStep& step, const Journal& journal) {
  const fs::path target = look.folder / step.name;
  const fs::path aside = look.folder / step.aside;
  // The reserved name holds the earlier copy, the placeholder or nothing; anything else there
  // is not known to be the install's, and is never taken for one.
  if (!is_absent(look.aside) && !is_placeholder(look.aside, step) && !is_earlier_copy(look.aside, step))
    return Message(FILE_DIFFERS, {Message::path(aside)});
  if (is_new_copy(look.target, step, journal) || is_absent(look.target)) {
    if (!step.earlier || is_earlier_copy(look.aside, step)) return std::nullopt;
    return Message(EARLIER_MISSING, {Message::path(target)});
  }
  if (is_earlier_copy(look.target, step) || !step.earlier) return std::nullopt;  // a file of the user's where none was
  if (is_earlier_copy(look.aside, step)) return Message(TARGET_CHANGED, {Message::path(target), Message::path(aside)});
  return Message(EARLIER_MISSING, {Message::path(target)});
}

RecoveryAct rename_act(std::size_t index, RecoveryAct::Expect expect, const fs::path& from, const fs::path& to) {
  return {RecoveryAct::Kind::Rename, expect, index, from, to};
}

RecoveryAct remove_act(std::size_t index, RecoveryAct::Expect expect, const fs::path& name) {
  return {RecoveryAct::Kind::Remove, expect, index, name, {}};
}

void plan_completion(const Journal& journal, const RecoveryLook& look, RecoveryDecision& decision) {
  using Expect = RecoveryAct::Expect;
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    const JournalStep& step = journal.steps[i];
    const StepLook& seen = look.steps[i];
    if (!is_new_copy(seen.target, step, journal)) {
      if (is_earlier_copy(seen.target, step)) decision.acts.push_back(rename_act(i, Expect::Earlier, step.name, step.aside));
      decision.acts.push_back(rename_act(i, Expect::NewCopy, step.staged, step.name));
    }
    decision.after_commit.push_back(remove_act(i, Expect::EarlierOrPlaceholder, step.aside));
  }
}

void plan_undo(const Journal& journal, const RecoveryLook& look, RecoveryDecision& decision) {
  using Expect = RecoveryAct::Expect;
  for (std::size_t i = journal.steps.size(); i-- > 0;) {
    const JournalStep& step = journal.steps[i];
    const StepLook& seen = look.steps[i];
    if (is_new_copy(seen.target, step, journal) && !step.earlier)
      decision.acts.push_back(remove_act(i, Expect::NewCopy, step.name));
    else if (is_earlier_copy(seen.aside, step))
      decision.acts.push_back(rename_act(i, Expect::Earlier, step.aside, step.name));  // over the new copy, if there
    if (is_new_copy(seen.staged, step, journal)) decision.acts.push_back(remove_act(i, Expect::NewCopy, step.staged));
    if (is_placeholder(seen.aside, step)) decision.acts.push_back(remove_act(i, Expect::Placeholder, step.aside));
  }
}

}  // namespace

bool is_new_copy(const FolderEntry& entry, const JournalStep& step, const Journal& journal) {
  if (!entry.is_own_file() || entry.identity != step.new_copy) return false;
  // Born after the install began, where the file system keeps birth times (with a little
  // slack: a file system's clock is coarser than the process's).
  constexpr std::int64_t SLACK_SECONDS = 2;
  return entry.identity.born == 0 || entry.identity.born / NANOSECONDS + SLACK_SECONDS >= journal.started_at;
}

bool is_placeholder(const FolderEntry& entry, const JournalStep& step) {
  return entry.is_own_file() && entry.identity.size == 0 && entry.identity == step.placeholder;
}

bool is_earlier_copy(const FolderEntry& entry, const JournalStep& step) {
  return step.earlier &&
         (entry.kind == FolderEntry::Kind::RegularFile || entry.kind == FolderEntry::Kind::Link ||
          entry.kind == FolderEntry::Kind::Other) &&
         entry.identity == *step.earlier;
}

bool matches(const FolderEntry& entry, RecoveryAct::Expect expect, const JournalStep& step, const Journal& journal) {
  switch (expect) {
    case RecoveryAct::Expect::NewCopy: return is_new_copy(entry, step, journal);
    case RecoveryAct::Expect::Earlier: return is_earlier_copy(entry, step);
    case RecoveryAct::Expect::Placeholder: return is_placeholder(entry, step);
    case RecoveryAct::Expect::EarlierOrPlaceholder: return is_earlier_copy(entry, step) || is_placeholder(entry, step);
  }
  return false;
}

Message not_put_right(const fs::path& journal_file, const Journal& journal, const std::vector<Message>& problems) {
  return Message(NOT_PUT_RIGHT, {Message::time(journal.started), joined(problems), Message::path(journal_file)});
}

RecoveryDecision decide_recovery(const Journal& journal, const RecoveryLook& look, const KitNames* kit, bool roll_back) {
  RecoveryDecision decision;
  const auto refuse = [&](std::vector<Message> problems) {
    decision.action = RecoveryPlan::Action::Refuse;
    decision.problems = std::move(problems);
    decision.acts.clear();
    decision.after_commit.clear();
    return decision;
  };
  if (!journal.stable_ids && kit != nullptr) return refuse({Message(NO_STABLE_IDS)});
  if (look.folders_refused) return refuse({*look.folders_refused});
  if (look.steps.size() != journal.steps.size()) return refuse({Message(FILE_DIFFERS, {Message::path(journal.token)})});
  std::vector<Message> problems;
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    const JournalStep& step = journal.steps[i];
    const StepLook& seen = look.steps[i];
    const bool listed = kit == nullptr || std::find(kit->begin(), kit->end(), std::pair{step.category, step.name}) != kit->end();
    if (!listed) problems.push_back(Message(NOT_IN_KIT, {Message::path(seen.folder / step.name)}));
    else if (!record_is_sound(step)) problems.push_back(Message(FILE_DIFFERS, {Message::path(seen.folder / step.aside)}));
  }
  if (!problems.empty()) return refuse(std::move(problems));

  bool complete = !journal.rolling_back && !roll_back;
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    complete = complete && can_complete(look.steps[i], journal.steps[i], journal);
    if (auto problem = roll_back_problem(look.steps[i], journal.steps[i], journal)) problems.push_back(std::move(*problem));
  }
  if (complete) {
    decision.action = RecoveryPlan::Action::Complete;
    plan_completion(journal, look, decision);
  } else if (problems.empty()) {
    decision.action = RecoveryPlan::Action::RollBack;
    plan_undo(journal, look, decision);
  } else {
    return refuse(std::move(problems));
  }
  return decision;
}

}  // namespace installer
