#include "cli/listed_terminals.h"

#include "base/text.h"
#include "deploy/install_status.h"
#include "terminals/added_folders.h"

namespace installer {

std::vector<TerminalInfo> listed_terminals(const CommandContext& context, std::ostream& err) {
  const RememberedFolders remembered = load_remembered_folders(context.added_folders_file);
  if (remembered.problem) err << remembered.problem->english() << '\n' << std::flush;
  return list_terminals(context.environment, remembered.folders);
}

ListedStatus listed_status(const TerminalInfo& terminal, const Kit& kit) {
  if (!terminal.found) return {NOT_FOUND_STATUS, {}};
  InstallStatus status = kit_status(kit, path_from_utf8(terminal.path));
  return {status_message(status).english(), status.reason.english()};
}

}  // namespace installer
