#include "terminals/display_names.h"
#include "terminals/root_scan.h"

#include <map>

namespace installer {

std::string short_folder_id(const TerminalInfo& terminal) {
  const std::string name(folder_name_of(terminal.path));
  constexpr std::size_t SHORT_ID_LENGTH = 8;
  return name.substr(0, SHORT_ID_LENGTH);
}

std::vector<std::string> twin_suffixes(const std::vector<TerminalInfo>& terminals) {
  std::map<std::string, int> count;
  for (const TerminalInfo& terminal : terminals) ++count[terminal.name];
  std::vector<std::string> suffixes;
  suffixes.reserve(terminals.size());
  for (const TerminalInfo& terminal : terminals) {
    if (count[terminal.name] < 2) {
      suffixes.emplace_back();
      continue;
    }
    const std::string apart =
        terminal.origin == TerminalOrigin::AppData ? short_folder_id(terminal) : terminal.path;
    suffixes.push_back(" (" + apart + ")");
  }
  return suffixes;
}

std::vector<std::string> distinguishing_names(const std::vector<TerminalInfo>& terminals) {
  std::vector<std::string> names = twin_suffixes(terminals);
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = terminals[i].name + names[i];
  return names;
}

}  // namespace installer
