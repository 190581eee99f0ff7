#pragma once
// The core's messages as the command line words them: English, with the commands a message
// names given as the options that run them.

#include <optional>
#include <string>

#include "base/message.h"

namespace installer {

// How the names a message holds (its verbatim texts and paths) are given: escaped for the
// lines a terminal shows (escaped_name, base/escaped_name.h), as they are for --json, whose
// own escapes serve.
enum class Names { escaped, as_they_are };

// The message in English; the command names the core leaves to each front end (codes
// "command_install", "command_uninstall") as --install and --uninstall, every time as the
// machine's local time. The template's own line breaks are kept.
std::string command_line_text(const Message& message, Names names = Names::escaped);

// The first time a message names (the start of an interrupted install) in RFC 3339, UTC;
// nothing when it names none.
std::optional<std::string> named_time(const Message& message);

}  // namespace installer
