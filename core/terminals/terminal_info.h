#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace installer {

// How a terminal came onto the list.
enum class TerminalOrigin {
  AppData,   // a data folder below APPDATA's MetaQuotes\Terminal (or a Wine prefix's)
  Portable,  // an installation folder that keeps its own data (terminal64.exe /portable)
  Added,     // a folder the user added to the list
};

// The fixed word of an origin for scripts (--json): "appdata", "portable", "added". Never
// translated, never changed once shipped.
constexpr std::string_view origin_word(TerminalOrigin origin) {
  switch (origin) {
    case TerminalOrigin::AppData: return "appdata";
    case TerminalOrigin::Portable: return "portable";
    case TerminalOrigin::Added: return "added";
  }
  return "added";
}

// One terminal found by the scan. `path` is the terminal data folder (UTF-8 text, neither
// normalised nor resolved); `name` its display name, possibly empty and not unique.
struct TerminalInfo {
  TerminalInfo() = default;
  TerminalInfo(std::string folder, std::string display_name) : path(std::move(folder)), name(std::move(display_name)) {}

  std::string path;
  std::string name;
  TerminalOrigin origin = TerminalOrigin::AppData;
  // False for an added folder that held no MQL5 folder when the list was made.
  bool found = true;
  // The folder lies below Program Files, where only an administrator may write.
  bool below_program_files = false;
  // For an APPDATA terminal whose installation folder is listed as portable too: that folder.
  std::string also_portable_from;

  friend bool operator==(const TerminalInfo&, const TerminalInfo&) = default;
};

}  // namespace installer
