#include "deploy/install_plan.h"

#include <optional>
#include <system_error>

#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/failure_reason.h"
#include "deploy/file_compare.h"
#include "deploy/file_stamp.h"
#include "deploy/recovery.h"
#include "deploy/terminal_lock.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The first kit target that is a folder (after links, as the install meets it), if any.
std::optional<fs::path> folder_at_a_target(const Kit& kit, const fs::path& terminal_dir) {
  for (const KitFile& file : kit.files) {
    const fs::path target = kit.target(terminal_dir, file);
    // Only a folder counts here; a target that cannot be examined is passed over and left to the
    // later tests.
    if (examine(target).kind == Examined::folder) return target;
  }
  return std::nullopt;
}

TerminalReport failed(const TerminalInfo& terminal, Message reason) {
  return TerminalReport{terminal, TerminalResult::Failed, std::move(reason), {}};
}

constexpr MessageText NO_MQL5_ANY_MORE{
    "added_folder_gone",
    VORMALIN_TEXT("Message", "There is no MQL5 folder in %1 any more: the folder was moved or deleted.")};

}  // namespace

bool is_gone(const TerminalInfo& terminal) {
  return terminal.origin == TerminalOrigin::Added && (!terminal.found || !holds_mql5(terminal.path));
}

Message gone_reason(const TerminalInfo& terminal) {
  return Message(NO_MQL5_ANY_MORE, {Message::path(path_from_utf8(terminal.path))});
}

bool kit_in_place(const Kit& kit, const fs::path& terminal_dir) {
  // A kit that is not whole can never be fully in place, so no target is read for it.
  if (!kit.refused.empty() || !kit.missing.empty()) return false;
  for (const Category category : ALL_CATEGORIES) {
    if (!entry_exists(category_folder(terminal_dir, category))) return false;  // the install would make it
  }
  for (const KitFile& file : kit.files) {
    // The bytes are compared too, so a target with the right size and time but other contents
    // still makes the install write.
    if (!is_same_copy(file.source, kit.target(terminal_dir, file))) return false;
  }
  return true;
}

bool any_kit_file_present(const Kit& kit, const fs::path& terminal_dir) {
  for (const KitFile& file : kit.files) {
    if (entry_exists(kit.target(terminal_dir, file))) return true;
  }
  return false;
}

TerminalReport predict_terminal(DeployCommand command, const Kit& kit, const TerminalInfo& terminal,
                                const DeployOptions& options) {
  const fs::path terminal_dir = path_from_utf8(terminal.path);
  // The same failures, with the same reasons, as the real run's (deploy_to_terminals,
  // TerminalSession, InstallUnit::put_in_place, uninstall_kit).
  if (is_gone(terminal)) return TerminalReport{terminal, TerminalResult::NotFound, gone_reason(terminal), {}};
  if (terminal_is_busy(terminal_dir)) return failed(terminal, terminal_busy_message(terminal_dir));
  const RecoveryPlan recovery = plan_recovery(terminal_dir, kit);
  if (recovery.action == RecoveryPlan::Action::Refuse) return failed(terminal, recovery.reason);
  if (const std::optional<fs::path> folder = folder_at_a_target(kit, terminal_dir))
    return failed(terminal, failure_reason(terminal, FsError(*folder, std::make_error_code(std::errc::is_a_directory))));

  bool changes = recovery.action != RecoveryPlan::Action::Nothing;  // the recovery comes first and writes
  if (command == DeployCommand::Install) changes = changes || options.force || !kit_in_place(kit, terminal_dir);
  else changes = changes || any_kit_file_present(kit, terminal_dir);
  TerminalReport report{terminal, changes ? TerminalResult::Changed : TerminalResult::Unchanged, {}, {}};
  report.recovered = plan_description(recovery);
  return report;
}

}  // namespace installer
