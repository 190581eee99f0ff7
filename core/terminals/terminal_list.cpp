#include "terminals/terminal_list.h"

#include <algorithm>
#include <iterator>

#include "terminals/added_folders.h"
#include "terminals/discovery.h"
#include "terminals/portable_scan.h"

namespace installer {

std::vector<TerminalInfo> list_terminals(const ScanEnvironment& environment, const std::vector<std::string>& added) {
  if (added.empty()) return get_mt5_folders(environment);  // nothing to compare: no folder keys
  TerminalCollection list;
  for (TerminalInfo& terminal : get_mt5_folders(environment)) list.add(std::move(terminal));
  std::vector<TerminalInfo> extra;
  for (const std::string& folder : added) {
    if (list.contains(folder)) continue;
    TerminalInfo terminal = added_terminal(folder);
    list.add(terminal);
    extra.push_back(std::move(terminal));
  }
  mark_program_files(environment, extra);
  std::vector<TerminalInfo> terminals = list.take();
  std::copy(extra.begin(), extra.end(), terminals.end() - static_cast<std::ptrdiff_t>(extra.size()));
  return terminals;
}

}  // namespace installer
