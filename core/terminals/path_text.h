#pragma once
// How the scan writes and reads folder paths as text on this platform (the halves
// path_text_posix.cpp and path_text_win32.cpp).

#include <string_view>

namespace installer {

// The separator the scan puts between a folder's text and a name below it: `\` on Windows,
// `/` elsewhere.
char terminal_path_separator();

// The last name of `path_text` (which ends in no separator): on Windows by its path rules
// (a drive dropped, `\` and `/` both separators), elsewhere everything after the last slash
// (a backslash is an ordinary character there).
std::string_view last_name_of(std::string_view path_text);

}  // namespace installer
