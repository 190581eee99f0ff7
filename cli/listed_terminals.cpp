/*
 * Gathers the terminals a command works on and words their status for the text listing. Trouble
 * with the remembered folders is reported but does not stop the run: the scan goes on with the
 * folders that were loaded.
 */
#include "cli/listed_terminals.h"

#include "base/log_file.h"
#include "base/text.h"
#include "deploy/install_status.h"
#include "terminals/added_folders.h"
#include "terminals/terminal_list.h"

namespace installer {

std::vector<TerminalInfo> listed_terminals(const CommandContext& context, std::ostream& err) {
  const RememberedFolders remembered = load_remembered_folders(context.added_folders_file);
  for (const Message& problem : remembered.problems) {
    err << problem.english() << '\n' << std::flush;
    if (!context.log_file.empty()) append_log_line(context.log_file, problem.english());
  }
  return list_terminals(context.environment, remembered.folders);
}

ListedStatus listed_status(const TerminalInfo& terminal, const Kit& kit) {
  // Answered first, so the kit is not compared with a folder that was not found.
  if (!terminal.found) return {not_found_status().english(), {}};
  InstallStatus status = kit_status(kit, path_from_utf8(terminal.path));
  return {status_message(status).english(), status.reason.english()};
}

}  // namespace installer
