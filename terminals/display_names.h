#pragma once
// The names the list shows. Ten terminals of one broker all read "Same Broker MT5"; where
// two or more rows share a name, each shows after it what tells them apart. The data folder
// of a terminal that also runs portable says so on its row, beside the portable one's
// "(portable)", so the two are never taken for each other.

#include <string>
#include <vector>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

// The minimum length of a short id: MetaTrader's data folder names are 32 hexadecimal digits,
// of which 8 nearly always tell them apart.
inline constexpr std::size_t SHORT_ID_LENGTH = 8;

// Each terminal's short id: the shortest start of its data folder's name, of at least
// SHORT_ID_LENGTH characters, that no other row's data folder name begins with (compared as
// the platform compares file names: without regard to ASCII case on Windows). The whole name
// when it is shorter, or when another row's data folder has the very same name (two Wine
// prefixes can hold the same id).
std::vector<std::string> short_folder_ids(const std::vector<TerminalInfo>& terminals);

// One label per terminal, in order:
// - its name, when no other row has the same one;
// - "<name> (<short id>)" for an APPDATA terminal that shares its name, or
//   "<name> (<full folder path>)" for a portable or added one, and for an APPDATA terminal
//   whose short id is its whole, shared, name (a portable name already ends in
//   "(portable)");
// - "<name> (AppData)" for an APPDATA terminal whose installation folder is also listed as
//   portable, or "<name> (AppData, <short id or path>)" when it also shares its name.
std::vector<Message> distinguishing_names(const std::vector<TerminalInfo>& terminals);

// The same labels in English: what --list and --terminal work with.
std::vector<std::string> distinguishing_names_english(const std::vector<TerminalInfo>& terminals);

}  // namespace installer
