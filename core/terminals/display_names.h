#pragma once
// The names the list shows. Ten terminals of one broker all read "Same Broker MT5"; where
// two or more rows share a name, each shows after it what tells them apart. The data folder
// of a terminal that also runs portable says so on its row, beside the portable one's
// "(portable)", so the two are never taken for each other.

#include <string>
#include <string_view>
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

// The names are worded by terminal_name_message, so the window shows them in the user's
// language. The same labels in English: what --list and --terminal work with.
std::vector<std::string> distinguishing_names_english(const std::vector<TerminalInfo>& terminals);

// What distinguishing_names_english adds after each display name, in order (" (<short
// id>)", " (AppData)", " (<full folder path>)"), or nothing for a name no other row has: the
// twins' suffix of --json.
std::vector<std::string> twin_suffixes(const std::vector<TerminalInfo>& terminals);

}  // namespace installer
