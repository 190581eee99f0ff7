#include "cli/listed_terminals.h"

#include "base/text.h"
#include "deploy/install_status.h"
#include "terminals/added_folders.h"

namespace installer {

std::vector<TerminalInfo> listed_terminals(const CommandContext& context, std::ostream& err) {
  const RememberedFolders remembered = load_remembered_folders(context.added_folders_file);
  if (remembered.problem) err << *remembered.problem << '\n' << std::flush;
  return list_terminals(context.environment, remembered.folders);
}

ListedStatus listed_status(const TerminalInfo& terminal, const Kit& kit) {
  const InstallStatus status = terminal_status(kit, terminal);
  return {status_message(status).english(), status.reason.english()};
}

}  // namespace installer
