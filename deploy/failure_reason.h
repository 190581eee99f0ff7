#pragma once
// The reason shown for a terminal that could not be served. Below Program Files only an
// administrator may write (the program runs as the invoking user, so Windows does not
// redirect the writes); a refusal there says how to get the rights.

#include <exception>
#include <filesystem>
#include <string>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

// The failure's own message, with a code scripts can rely on: terminal_busy for a
// terminal another running copy holds; for a refused copy or removal (access denied) in a
// terminal below Program Files, run_as_administrator, the text followed by "Start Vormalin
// Manager with 'Run as administrator' to change this folder."; a file error whose text was
// put together elsewhere keeps its kind's code (access_denied, ...).
Message failure_reason(const TerminalInfo& terminal, const std::exception& failure);

// "Busy: another copy of Vormalin Manager is working on this terminal: '<folder>'", code
// terminal_busy.
Message busy_reason(const std::filesystem::path& terminal_dir);

// Why an install broken off earlier could not be finished or undone (the recovery's own
// words), code interrupted_install.
Message interrupted_reason(std::string why);

}  // namespace installer
