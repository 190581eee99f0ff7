#include "deploy/install_plan.h"

#include <system_error>

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/deploy_progress.h"
#include "deploy/entries.h"
#include "deploy/failure_reason.h"
#include "deploy/file_compare.h"
#include "deploy/journal.h"
#include "deploy/kit_file_reader.h"
#include "deploy/kit_changes.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

TerminalReport failed(const TerminalInfo& terminal, Message reason) {
  return TerminalReport{terminal, TerminalResult::Failed, std::move(reason), {}, {}};
}

TerminalReport report(const TerminalInfo& terminal, bool changes) {
  return TerminalReport{terminal, changes ? TerminalResult::Changed : TerminalResult::Unchanged, {}, {}, {}};
}

// A folder where a kit file belongs stops both commands, as InstallUnit::stage and
// uninstall_kit say it.
void refuse_folder_at(const TerminalFolder& folder, const fs::path& name) {
  if (folder.examine(name).kind == FolderEntry::Kind::Folder)
    throw FsError(folder.path() / name, std::make_error_code(std::errc::is_a_directory));
}

// What the install would do once the terminal is open: fails as the install would, or says
// whether it would write.
bool install_changes(const Kit& kit, TerminalView& view, const DeployOptions& options) {
  for (const Category category : ALL_CATEGORIES) view.category(category, true);  // as ensure_folder
  const bool writes = options.force || !kit_in_place(kit, *view.terminal());
  // In the run's order: each file's place, then its kit file opened as the copy opens it (a
  // link, a FIFO or a folder there is refused).
  for (const KitFile& file : kit.files) {
    const TerminalFolder* folder = view.category(file.category, true);
    if (folder != nullptr) refuse_folder_at(*folder, file.target_name);
    if (writes && (folder == nullptr || !is_kit_file_itself(file.source, *folder, file.target_name)))
      OpenKitFile{file.source};
  }
  return writes;
}

// What the uninstall would do once the terminal is open: fails as uninstall_kit would, or
// says whether anything is there to remove.
bool uninstall_changes(const Kit& kit, TerminalView& view) {
  bool changes = false;
  for (const KitFile& file : kit.files) {
    const TerminalFolder* folder = view.category(file.category, false);
    if (folder == nullptr) continue;
    refuse_folder_at(*folder, file.target_name);
    changes = changes || folder->examine(file.target_name).kind != FolderEntry::Kind::Absent;
  }
  return changes;
}

constexpr MessageText NO_MQL5_ANY_MORE{
    "added_folder_gone",
    VORMALIN_TEXT("Message", "There is no MQL5 folder in %1 any more: the folder was moved or deleted.")};

}  // namespace

TerminalView::TerminalView(const fs::path& terminal_dir) {
  if (std::optional<TerminalFolder> opened = TerminalFolder::open_if_there(terminal_dir))
    terminal_ = std::make_unique<TerminalFolder>(std::move(*opened));
}

bool TerminalView::holds(const char* name) const {
  return terminal_ && terminal_->examine(name).kind != FolderEntry::Kind::Absent;
}

bool TerminalView::holds_journal() const { return holds(JOURNAL_NAME) || holds(JOURNAL_UNDO_NAME); }

const TerminalFolder* TerminalView::category(Category category, bool as_install) {
  if (!terminal_) return nullptr;
  Slot& slot = slots_[static_cast<std::size_t>(category)];
  if (!slot.looked) {
    static const std::array<fs::path, ALL_CATEGORIES.size()> below_data_folder = [] {
      std::array<fs::path, ALL_CATEGORIES.size()> relative;
      for (const Category each : ALL_CATEGORIES) relative[static_cast<std::size_t>(each)] = category_folder(fs::path(), each);
      return relative;
    }();
    slot.folder = terminal_->descend_to_look(below_data_folder[static_cast<std::size_t>(category)]);
    slot.looked = true;  // not when it threw: it throws again next time
  }
  if (!slot.folder && as_install) {
    // Missing: the install makes it, unless a file stands where a folder belongs.
    std::optional<TerminalFolder> on_the_way;
    for (const fs::path& name : category_path(category)) {
      on_the_way = (on_the_way ? *on_the_way : *terminal_).child_to_make(name);
      if (!on_the_way) break;
    }
  }
  return slot.folder ? &*slot.folder : nullptr;
}

bool is_gone(const TerminalInfo& terminal) {
  return terminal.origin == TerminalOrigin::Added && (!terminal.found || !holds_mql5(terminal.path));
}

Message gone_reason(const TerminalInfo& terminal) {
  return Message(NO_MQL5_ANY_MORE, {Message::path(path_from_utf8(terminal.path))});
}

bool kit_in_place(const Kit& kit, const TerminalFolder& terminal, DeployProgress* progress) {
  if (!kit.refused.empty() || !kit.missing.empty()) return false;
  try {
    CategoryFolders folders(terminal);
    for (const Category category : ALL_CATEGORIES) {
      if (folders.open(category, false) == nullptr) return false;  // the install would make it
    }
    for (const KitFile& file : kit.files) {
      if (progress != nullptr) progress->compare_started(file.target_name, file.stamp ? file.stamp->size : 0);
      const CompareProgress heard = [progress](std::uint64_t bytes) { progress->bytes_copied(bytes); };
      if (!is_same_copy(file.source, *folders.open(file.category, false), file.target_name,
                        progress != nullptr ? heard : CompareProgress{}))
        return false;
    }
    return true;
  } catch (const FsError&) {
    return false;
  } catch (const MessageError&) {
    return false;
  }
}

bool kit_in_place(const Kit& kit, const fs::path& terminal_dir, DeployProgress* progress) {
  try {
    const std::optional<TerminalFolder> terminal = TerminalFolder::open_if_there(terminal_dir);
    return terminal && kit_in_place(kit, *terminal, progress);
  } catch (const FsError&) {
    return false;
  } catch (const MessageError&) {
    return false;
  }
}

TerminalReport predict_terminal(DeployCommand command, const Kit& kit, const TerminalInfo& terminal,
                                const DeployOptions& options) {
  // The same steps, in the same order, with the same reasons, as the real run's
  // (deploy_to_terminals, TerminalSession, InstallUnit, uninstall_kit).
  if (is_gone(terminal)) return TerminalReport{terminal, TerminalResult::NotFound, gone_reason(terminal), {}, {}};
  const fs::path terminal_dir = path_from_utf8(terminal.path);
  try {
    TerminalView view(terminal_dir);
    // Not there: the install makes it, the uninstall has nothing to remove.
    if (view.terminal() == nullptr) return report(terminal, command == DeployCommand::Install);
    if (view.holds(TERMINAL_LOCK_NAME)) {
      if (terminal_is_busy(terminal_dir)) return failed(terminal, terminal_busy_message(terminal_dir));
      foresee_lock(*view.terminal());  // a lock file the run refuses fails as the run would
    }
    const RecoveryPlan recovery = view.holds_journal() ? plan_recovery(terminal_dir, kit) : RecoveryPlan{};
    if (recovery.action == RecoveryPlan::Action::Refuse) return failed(terminal, recovery.reason);
    const bool changes = command == DeployCommand::Install ? install_changes(kit, view, options) : uninstall_changes(kit, view);
    TerminalReport predicted = report(terminal, changes || recovery.action != RecoveryPlan::Action::Nothing);
    predicted.recovered = plan_description(recovery);
    if (changes) predicted.changes = kit_changes(command, kit, terminal_dir, options.force);
    return predicted;
  } catch (const std::exception& error) {
    return failed(terminal, failure_reason(terminal, error));
  }
}

}  // namespace installer
