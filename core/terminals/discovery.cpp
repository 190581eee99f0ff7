#include "terminals/discovery.h"

#include "terminals/folder_identity.h"
#include "terminals/path_text.h"
#include "terminals/portable_scan.h"
#include "terminals/root_scan.h"
#include "terminals/wine_prefixes.h"

namespace installer {

namespace {

bool ends_in_separator(std::string_view text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

// The root of the system drive: "C:" alone names the drive's current folder, not its root.
std::string drive_root(const std::string& drive) {
  return ends_in_separator(drive) ? drive : drive + terminal_path_separator();
}

// The portable installations of a Windows machine, after the APPDATA terminals: the
// installation folders their origin.txt files name, those one level below Program Files,
// the user's profile and the system drive's root, and those of the running terminals.
// The APPDATA terminals are one folder's listing, each once; only the portable ones are
// compared (by folder_key), which keeps the scan of many terminals cheap.
void add_portable_installations(const ScanEnvironment& environment, const std::vector<std::string>& origin_folders,
                                TerminalCollection& list) {
  for (const std::string& folder : origin_folders) {
    if (!folder.empty() && is_portable_installation(folder)) list.add(portable_terminal(folder));
  }
  for (const auto& parent : {environment.program_files, environment.program_files_x86, environment.user_profile}) {
    if (!parent || parent->empty()) continue;
    for (const std::string& folder : portable_folders_below(*parent)) list.add(portable_terminal(folder));
  }
  if (environment.system_drive && !environment.system_drive->empty()) {
    for (const std::string& folder : portable_folders_below(drive_root(*environment.system_drive)))
      list.add(portable_terminal(folder));
  }
  for (const std::string& folder : environment.running_terminal_folders) {
    if (holds_mql5(folder)) list.add(portable_terminal(folder));
  }
}

}  // namespace

std::string terminal_root(const std::string& appdata) {
  std::string root = appdata;
  if (!root.empty() && !ends_in_separator(root)) root += terminal_path_separator();
  root += "MetaQuotes";
  root += terminal_path_separator();
  root += "Terminal";
  return root;
}

std::vector<std::string> scan_locations(const ScanEnvironment& environment) {
  if (!environment.appdata) return wine_prefix_candidates(environment);
  std::vector<std::string> locations{terminal_root(*environment.appdata)};
  for (const auto& parent : {environment.program_files, environment.program_files_x86, environment.user_profile}) {
    if (parent && !parent->empty()) locations.push_back(*parent);
  }
  if (environment.system_drive && !environment.system_drive->empty())
    locations.push_back(drive_root(*environment.system_drive));
  return locations;
}

void mark_program_files(const ScanEnvironment& environment, std::vector<TerminalInfo>& terminals) {
  for (TerminalInfo& terminal : terminals) {
    for (const auto& programs : {environment.program_files, environment.program_files_x86}) {
      if (programs && is_inside_folder(terminal.path, *programs)) terminal.below_program_files = true;
    }
  }
}

void mark_portable_twins(std::vector<TerminalInfo>& appdata, const std::vector<std::string>& origin_folders,
                         const TerminalCollection& portable) {
  for (std::size_t i = 0; i < appdata.size() && i < origin_folders.size(); ++i) {
    // Only a folder that is a portable installation can be listed as one: two looks at the
    // disk spare the folder key of every other terminal.
    if (origin_folders[i].empty() || !is_portable_installation(origin_folders[i])) continue;
    if (const TerminalInfo* twin = portable.find(origin_folders[i])) appdata[i].also_portable_from = twin->path;
  }
}

std::vector<TerminalInfo> get_mt5_folders(const ScanEnvironment& environment) {
  // Without APPDATA (Linux, macOS) the terminals are those of the Wine prefixes; Windows has none.
  if (!environment.appdata) return scan_wine_prefixes(environment);
  std::vector<std::string> origin_folders;
  std::vector<TerminalInfo> terminals = scan_terminal_root(terminal_root(*environment.appdata), &origin_folders);
  TerminalCollection portable;
  add_portable_installations(environment, origin_folders, portable);
  if (portable.terminals().empty()) return terminals;
  mark_portable_twins(terminals, origin_folders, portable);
  std::vector<TerminalInfo> portable_terminals = portable.take();
  mark_program_files(environment, portable_terminals);
  terminals.insert(terminals.end(), std::make_move_iterator(portable_terminals.begin()),
                   std::make_move_iterator(portable_terminals.end()));
  return terminals;
}

}  // namespace installer
