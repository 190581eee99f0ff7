#pragma once
// The names the list shows. Ten terminals of one broker all read "Same Broker MT5"; where
// two or more rows share a name, each shows after it what tells them apart.

#include <string>
#include <vector>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

// The names the program gives a terminal that has none of its own: "Unknown (<folder>)" for a
// data folder without a readable origin.txt, "<folder> (portable)" for a portable installation.
Message unknown_terminal_name(std::string_view folder_name);
Message portable_terminal_name(std::string_view folder_name);

// The terminal's name as a message: one the program gave it (above), to be worded in the
// user's language, or its own name verbatim.
Message terminal_name_message(const TerminalInfo& terminal);

// The data folder's short id: the first 8 characters of its name (MetaTrader's folder
// names are 32 hexadecimal digits), the whole name when shorter.
std::string short_folder_id(const TerminalInfo& terminal);

// One label per terminal, in order: its name, or where another row has the same name, the
// name followed by " (<short id>)" for an APPDATA terminal, or by " (<full folder path>)" for
// a portable or added one (a portable name already ends in "(portable)").
std::vector<std::string> distinguishing_names(const std::vector<TerminalInfo>& terminals);

}  // namespace installer
