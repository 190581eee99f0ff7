#include "deploy/install_unit.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/kit_file_reader.h"
#include "deploy/own_names.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText JOURNAL_NOT_REMOVED{
    "journal_not_removed",
    VORMALIN_TEXT("Message",
                  "The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL "
                  "FILES, UNINSTALL FILES or --recover finishes the install")};
constexpr MessageText UNDONE_WITH_PROBLEMS{"install_not_undone", VORMALIN_TEXT("Message", "%1 (%2)")};

const TerminalFolder& folder_for(CategoryFolders& folders, Category category) {
  const TerminalFolder* folder = folders.open(category, false);
  if (folder == nullptr) throw FsError(fs::path("MQL5"), std::make_error_code(std::errc::no_such_file_or_directory));
  return *folder;
}

}  // namespace

InstallUnit::InstallUnit(TerminalSession& session, DeployProgress* progress, const std::atomic<bool>* cancel)
    : session_(session), progress_(progress), cancel_(cancel), folders_(session.terminal()) {
  journal_.token = session.token();
  journal_.process_id = current_process_id();
  journal_.started = journal_time_now();
  journal_.started_at = journal_seconds_now();
  journal_.stable_ids = session.terminal().has_stable_ids();
}

InstallUnit::~InstallUnit() {
  if (finished_) return;
  if (journal_written_) carry_out(session_.terminal(), journal_, true, nullptr);
  else discard_staged();
  folders_.remove_created_if_empty();
}

void InstallUnit::ensure_folder(Category category) {
  const std::size_t made_before = folders_.created().size();
  const TerminalFolder* folder = folders_.open(category, true);
  for (std::size_t i = made_before; i < folders_.created().size(); ++i) journal_.created.push_back(folders_.created()[i].relative);
  journal_.folders.push_back({category, folder->identity()});
  if (!folder->has_stable_ids()) journal_.stable_ids = false;
}

void InstallUnit::stage(const KitFile& file, const OpenKitFile* opened) {
  stop_if_requested(cancel_);
  const TerminalFolder& folder = folder_for(folders_, file.category);
  const FolderEntry there = folder.examine(file.target_name);
  if (there.kind == FolderEntry::Kind::Folder)
    throw FsError(folder.path() / file.target_name, std::make_error_code(std::errc::is_a_directory));
  JournalStep step;
  step.category = file.category;
  step.name = file.target_name;
  step.staged = own_temporary_name(file.target_name, journal_.token, next_name_++);
  step.aside = own_temporary_name(file.target_name, journal_.token, next_name_++);
  if (progress_ != nullptr) progress_->file_started(file.target_name, file.stamp ? file.stamp->size : 0);
  // Heard between the chunks of the copy; a stop there leaves nothing under the staged name.
  const auto copied = [this](std::uint64_t bytes) {
    if (progress_ != nullptr) progress_->bytes_copied(bytes);
    stop_if_requested(cancel_);
  };
  // Made durable with the others before the journal is written (put_in_place).
  const fs::path shown_as = folder.path() / file.target_name;
  step.new_copy = opened != nullptr ? folder.create_copy(step.staged, *opened, shown_as, copied, true)
                                    : folder.create_copy(step.staged, file.source, shown_as, copied, true);
  journal_.steps.push_back(std::move(step));
}

void InstallUnit::discard_staged() noexcept {
  for (const JournalStep& step : journal_.steps) {
    try {
      const TerminalFolder& folder = folder_for(folders_, step.category);
      for (const auto& [name, identity] : {std::pair{step.staged, step.new_copy}, std::pair{step.aside, step.placeholder}}) {
        const FolderEntry entry = folder.examine(name);
        if (entry.is_own_file() && entry.identity == identity) folder.remove_file(name);
      }
    } catch (const std::exception&) {
      // Left under the run's token: the next run removes it (see leave_token_for_next_run).
      session_.leave_token_for_next_run();
    }
  }
}

void InstallUnit::put_in_place() {
  // Before the journal: reserve each set-aside name and record what is at each target.
  for (JournalStep& step : journal_.steps) {
    const TerminalFolder& folder = folder_for(folders_, step.category);
    step.placeholder = folder.create_empty(step.aside);
    const FolderEntry there = folder.examine(step.name);
    switch (there.kind) {
      case FolderEntry::Kind::Absent: break;
      case FolderEntry::Kind::Folder: throw FsError(folder.path() / step.name, std::make_error_code(std::errc::is_a_directory));
      case FolderEntry::Kind::Failed: throw FsError(folder.path() / step.name, std::make_error_code(std::errc::io_error));
      default: step.earlier = there.identity;
    }
  }
  // Every staged copy durable before the journal names it, and the run's token in the lock
  // file that names them until then: one syncfs per file system.
  std::vector<const TerminalFolder*> staged_in = folders_written();
  staged_in.push_back(&session_.terminal());
  make_durable(staged_in);
  write_journal(session_.terminal(), journal_);
  journal_written_ = true;
  try {
    stop_if_requested(cancel_);  // the last moment to stop: nothing is in place yet
    for (const JournalStep& step : journal_.steps) {
      const TerminalFolder& folder = folder_for(folders_, step.category);
      if (step.earlier) folder.rename(step.name, step.aside);
      folder.rename(step.staged, step.name);
      // What was renamed is the copy made, not a file another account put under its staged
      // name meanwhile (in a folder that account may change): else no success is claimed.
      const FolderEntry placed = folder.examine(step.name);
      if (!placed.is_own_file() || placed.identity != step.new_copy)
        throw MessageError(not_this_accounts(folder.path() / step.name));
    }
    make_durable(folders_written());  // every new copy durably in place before the commit
  } catch (const std::exception& failure) {
    finished_ = true;
    const RecoveryResult undone = carry_out(session_.terminal(), journal_, true, nullptr);
    folders_.remove_created_if_empty();
    if (undone.whole()) throw;  // a stop too: the terminal is as it was
    // A stop whose undo fell short is a failure, named by what could not be put back.
    if (dynamic_cast<const CommandCancelled*>(&failure) != nullptr) throw MessageError(undone.reason);
    throw MessageError(Message(UNDONE_WITH_PROBLEMS, {message_of(failure), undone.reason}));
  }
  finished_ = true;
  bool all_gone = true;
  try {
    all_gone = commit_install(session_.terminal(), journal_,
                              [this](Category category) -> const TerminalFolder& { return folder_for(folders_, category); });
  } catch (const FsError& failure) {
    // Reported, and no earlier copy is deleted: the next run finds every new copy in place
    // and finishes the install.
    throw MessageError(Message(JOURNAL_NOT_REMOVED, {failure.message()}));
  }
  // Another program holds an earlier copy: the next run removes it by this run's token.
  if (!all_gone) session_.leave_token_for_next_run();
}

std::vector<const TerminalFolder*> InstallUnit::folders_written() {
  std::vector<const TerminalFolder*> folders;
  for (const JournalStep& step : journal_.steps) {
    const TerminalFolder* folder = folders_.open(step.category, false);
    if (folder != nullptr && std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

}  // namespace installer
