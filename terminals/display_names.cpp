#include "terminals/display_names.h"
#include "terminals/root_scan.h"

#include <map>

namespace installer {

namespace {

constexpr MessageText UNKNOWN_NAME{"unknown_terminal_name", VORMALIN_TEXT("Message", "Unknown (%1)")};
constexpr MessageText PORTABLE_NAME{"portable_terminal_name", VORMALIN_TEXT("Message", "%1 (portable)")};

}  // namespace

Message unknown_terminal_name(std::string_view folder_name) {
  return Message(UNKNOWN_NAME, {Message::text(std::string(folder_name))});
}

Message portable_terminal_name(std::string_view folder_name) {
  return Message(PORTABLE_NAME, {Message::text(std::string(folder_name))});
}

// No flag records that the program made the name. The English wording is rebuilt from the folder
// and compared, so a stored name that differs in one character is shown verbatim. Added terminals
// always take that last path.
Message terminal_name_message(const TerminalInfo& terminal) {
  const std::string_view folder = folder_name_of(terminal.path);
  if (terminal.origin == TerminalOrigin::AppData) {
    if (Message unknown = unknown_terminal_name(folder); unknown.english() == terminal.name) return unknown;
  } else if (terminal.origin == TerminalOrigin::Portable) {
    if (Message portable = portable_terminal_name(folder); portable.english() == terminal.name) return portable;
  }
  return Message::text(terminal.name);
}

std::string short_folder_id(const TerminalInfo& terminal) {
  const std::string name(folder_name_of(terminal.path));
  constexpr std::size_t SHORT_ID_LENGTH = 8;
  return name.substr(0, SHORT_ID_LENGTH);
}

std::vector<std::string> distinguishing_names(const std::vector<TerminalInfo>& terminals) {
  std::map<std::string, int> count;
  for (const TerminalInfo& terminal : terminals) ++count[terminal.name];
  std::vector<std::string> names;
  names.reserve(terminals.size());
  for (const TerminalInfo& terminal : terminals) {
    if (count[terminal.name] < 2) {
      names.push_back(terminal.name);
      continue;
    }
    const std::string apart =
        terminal.origin == TerminalOrigin::AppData ? short_folder_id(terminal) : terminal.path;
    names.push_back(terminal.name + " (" + apart + ")");
  }
  return names;
}

}  // namespace installer
