#pragma once
// Picking terminals of the scan by the names given on the command line.

#include <string>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

// The last component of a terminal's data folder: the name --list shows and --terminal takes.
std::string data_folder_name(const TerminalInfo& terminal);

struct TerminalSelection {
  std::vector<TerminalInfo> terminals;  // in scan order, each once
  std::string error;                    // empty when every name was found once
  std::string error_code;               // for scripts: "unknown_terminal" or "ambiguous_terminal"
};

// The terminals named by `names`. A name is a data folder's name; when no terminal has a
// data folder of that name, it is taken as a path that leads to the same folder as a
// terminal's (the same text, or the same file-system folder); then as a row's label as the
// window shows it (a twin's short id or "(AppData)" included); then as a display name (both
// without regard to case, by Unicode simple case folding); then as the start of a data
// folder's name; then as any folder holding
// MQL5, listed or not (served after the listed ones). A name that matches no terminal, or
// several, is an error that names the candidates by their labels, and nothing is selected.
TerminalSelection select_terminals(const std::vector<TerminalInfo>& scanned, const std::vector<std::string>& names);

}  // namespace installer
