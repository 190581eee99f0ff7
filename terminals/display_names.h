#pragma once
// The names the list shows. Ten terminals of one broker all read "Same Broker MT5"; where
// two or more rows share a name, each shows after it what tells them apart.

#include <string>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

// The data folder's short id: the first 8 characters of its name (MetaTrader's folder
// names are 32 hexadecimal digits), the whole name when shorter.
std::string short_folder_id(const TerminalInfo& terminal);

// One label per terminal, in order: its name, or where another row has the same name, the
// name followed by " (<short id>)" for an APPDATA terminal, or by " (<full folder path>)" for
// a portable or added one (a portable name already ends in "(portable)").
std::vector<std::string> distinguishing_names(const std::vector<TerminalInfo>& terminals);

// What distinguishing_names adds after each name, in order: " (<short id>)", " (<full folder
// path>)", or nothing for a name no other row has.
std::vector<std::string> twin_suffixes(const std::vector<TerminalInfo>& terminals);

}  // namespace installer
