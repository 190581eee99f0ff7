#pragma once
// The reason shown for a terminal that could not be served. Below Program Files only an
// administrator may write (the program runs as the invoking user, so Windows does not
// redirect the writes); a refusal there says how to get the rights.

#include <exception>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

// The failure's own message, with its code (scripts rely on it: terminal_busy,
// journal_refused, access_denied, ...); for a refused copy or removal (access denied) in a
// terminal below Program Files, run_as_administrator: the text followed by "Start Vormalin
// Manager with 'Run as administrator' to change this folder."
Message failure_reason(const TerminalInfo& terminal, const std::exception& failure);

}  // namespace installer
