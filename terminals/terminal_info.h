#pragma once

#include <string>

namespace installer {

// One terminal found by the scan. `path` is the terminal data folder (UTF-8 text, neither
// normalised nor resolved); `name` its display name, possibly empty and not unique.
struct TerminalInfo {
  std::string path;
  std::string name;

  friend bool operator==(const TerminalInfo&, const TerminalInfo&) = default;
};

}  // namespace installer
