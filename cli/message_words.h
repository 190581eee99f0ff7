#pragma once
// The core's messages as the command line words them: English, with the commands a message
// names given as the options that run them.

#include <optional>
#include <string>

#include "base/message.h"

namespace installer {

// The message in English; the command names the core leaves to each front end (codes
// "command_install", "command_uninstall") as --install and --uninstall, every time as the
// machine's local time.
std::string command_line_text(const Message& message);

// The first time a message names (the start of an interrupted install) in RFC 3339, UTC;
// nothing when it names none.
std::optional<std::string> named_time(const Message& message);

}  // namespace installer
