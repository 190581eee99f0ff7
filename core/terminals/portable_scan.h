#pragma once
// Portable installations: a terminal started with /portable keeps its data folder (MQL5,
// config, ...) inside its installation folder, next to terminal64.exe.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

// True when the folder holds something named MQL5 (through links; any failure is no).
bool holds_mql5(const std::string& folder);

// True when the folder holds both terminal64.exe and MQL5.
bool is_portable_installation(const std::string& folder);

// The row of a portable installation: its folder's name followed by " (portable)".
TerminalInfo portable_terminal(const std::string& folder);

// The portable installations directly inside `parent` (one level, no deeper), in listing
// order. A parent that cannot be listed holds none.
std::vector<std::string> portable_folders_below(const std::string& parent);

// `base` and `name` joined by the scan's separator, with no second one.
std::string join_path(std::string_view base, std::string_view name);

// The installation folder named by the origin.txt of a terminal data folder, as written;
// nothing when the file is absent, unreadable or names none.
std::optional<std::string> installation_folder_of(const std::string& terminal_path);

// A list of terminals holding each folder once (by folder_key), in the order added.
class TerminalCollection {
 public:
  // Adds the terminal unless its folder is listed already; true when added.
  bool add(TerminalInfo terminal);
  bool contains(const std::string& folder) const;
  // The listed terminal of that folder, or none.
  const TerminalInfo* find(const std::string& folder) const;
  std::vector<TerminalInfo>& terminals() { return terminals_; }
  std::vector<TerminalInfo> take() { return std::move(terminals_); }

 private:
  std::vector<TerminalInfo> terminals_;
  std::vector<std::string> keys_;
  std::set<std::string> key_set_;
};

}  // namespace installer
