#pragma once
// The terminals the command line works on: the window's list, in its order.

#include <ostream>
#include <string>
#include <vector>

#include "base/message.h"
#include "cli/run_command.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

namespace installer {

// The scan and the folders added in the window; a problem with the remembered folders goes
// to `err` and to the log.
std::vector<TerminalInfo> listed_terminals(const CommandContext& context, std::ostream& err);

// The status --list shows: "Not found" for an added folder that is gone, else the kit's, with
// the reason of an Interrupted, Busy or Unknown one.
struct ListedStatus {
  std::string text;
  Message reason;  // empty for the other statuses
};
ListedStatus listed_status(const TerminalInfo& terminal, const Kit& kit);

}  // namespace installer
