#include "deploy/terminal_session.h"

#include "deploy/own_names.h"

namespace installer {

namespace {

// The recovery under the terminal's lock: the journal's, then the files of a run killed
// before its journal (or after removing it, before it removed its set-aside copies).
RecoveryResult recover_locked(const TerminalFolder& terminal, TerminalLock& lock, const Kit& kit) {
  JournalRead read = read_journal(terminal);
  if (read.outcome == JournalRead::Outcome::Refused) return {RecoveryResult::Outcome::Refused, {}, read.reason};
  RecoveryResult result;
  std::string journal_token;
  if (read.outcome == JournalRead::Outcome::Read) {
    journal_token = read.journal.token;
    const KitNames names = kit_names(kit);
    result = carry_out(terminal, std::move(read.journal), false, &names);
    if (!result.whole()) return result;
  }
  // What is left under the run's token once the terminal is whole is the run's own: a staged
  // copy a power cut cut short, or the files of a run killed before it wrote its journal.
  bool swept = sweep_run_files(terminal, journal_token);
  if (lock.token_of_killed_run() != journal_token) swept = sweep_run_files(terminal, lock.token_of_killed_run()) && swept;
  if (swept) lock.killed_run_dealt_with();
  return result;
}

}  // namespace

TerminalSession::TerminalSession(TerminalFolder terminal, const Kit& kit, Purpose purpose)
    : terminal_(std::move(terminal)), token_(new_run_token()) {
  lock_.emplace(terminal_);
  recovered_ = recover_locked(terminal_, *lock_, kit);
  if (!recovered_.whole()) throw MessageError(recovered_.reason);
  // From here on a kill leaves this run's token for the next run, naming its temporary files.
  if (purpose == Purpose::Install) lock_->take_over(token_);
}

void TerminalSession::finish(const std::vector<const TerminalFolder*>& written) {
  lock_.reset();
  std::vector<const TerminalFolder*> folders{&terminal_};
  folders.insert(folders.end(), written.begin(), written.end());
  make_durable(folders);
}

}  // namespace installer
