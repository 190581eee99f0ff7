#include "cli/listed_terminals.h"

#include "base/log_file.h"
#include "base/text.h"
#include "cli/message_words.h"
#include "deploy/install_status.h"
#include "terminals/added_folders.h"
#include "terminals/terminal_list.h"

namespace installer {

std::vector<TerminalInfo> listed_terminals(const CommandContext& context, std::ostream& err) {
  const RememberedFolders remembered = load_remembered_folders(context.added_folders_file);
  for (const Message& problem : remembered.problems) {
    const std::string text = command_line_text(problem);
    err << text << '\n' << std::flush;
    if (!context.log_file.empty()) append_log_line(context.log_file, text);
  }
  return list_terminals(context.environment, remembered.folders);
}

ListedStatus listed_status(const TerminalInfo& terminal, const Kit& kit) {
  const InstallStatus status = terminal_status(kit, terminal);
  // The reason field tells what to do with a terminal that cannot be served as it stands, or
  // why its files could not be examined.
  const bool with_reason = status.state == InstallState::Interrupted || status.state == InstallState::Busy ||
                           status.state == InstallState::Unknown;
  return {status_message(status).english(), with_reason ? status.reason : Message()};
}

}  // namespace installer
