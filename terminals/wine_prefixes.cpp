#include "terminals/wine_prefixes.h"

#ifdef _WIN32

namespace installer {

// Windows has no Wine prefixes: its terminals are found under APPDATA alone.
std::vector<TerminalInfo> scan_wine_prefixes(const ScanEnvironment&) { return {}; }

}  // namespace installer

#else

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "terminals/root_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// Where a path leads once links are followed: the device and file number that
// fs::equivalent compares, kept in a set so that each look-up is one stat call.
using FolderIdentity = std::pair<dev_t, ino_t>;

std::optional<FolderIdentity> identity_of(const std::string& path_text) {
  struct stat status {};
  if (::stat(path_text.c_str(), &status) != 0) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

// Remembers the folders met so far, whatever name or link they were reached by.
class VisitedFolders {
 public:
  // True the first time the folder at `path_text` is met; false when it was met before or
  // does not exist.
  bool first_visit(const std::string& path_text) {
    const auto identity = identity_of(path_text);
    return identity && seen_.insert(*identity).second;
  }

  // Like first_visit, but a folder whose identity cannot be read counts as new.
  bool first_visit_or_unknown(const std::string& path_text) {
    const auto identity = identity_of(path_text);
    return !identity || seen_.insert(*identity).second;
  }

 private:
  std::set<FolderIdentity> seen_;
};

std::string join(std::string_view base, std::string_view name) {
  std::string joined(base);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// The names directly inside a folder in listing order; none when it cannot be listed.
std::vector<fs::directory_entry> list_folder(const std::string& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(path_from_utf8(folder), error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    entries.push_back(*it);
  }
  return entries;
}

std::string name_of(const fs::directory_entry& entry) { return path_to_utf8(entry.path().filename()); }

// A terminal kept in its install folder: a folder holding both terminal64.exe and MQL5
// (only a folder, or a link to one, can hold anything, so no separate folder test).
bool is_portable_terminal(const fs::directory_entry& entry) {
  return exists_quietly(entry.path() / u8"terminal64.exe") && exists_quietly(entry.path() / u8"MQL5");
}

// Gathers the terminals of all prefixes in order, each terminal folder once.
class PrefixScan {
 public:
  void scan_prefix(const std::string& prefix) {
    if (!prefixes_.first_visit(prefix)) return;
    const std::string drive_c = join(prefix, "drive_c");
    // Within a prefix: every user's roots in the listing order of the users (the current
    // spelling before the older one), then the install folders under Program Files, then
    // those under Program Files (x86).
    const std::string users = join(drive_c, "users");
    for (const auto& user : list_folder(users)) {
      const std::string home = join(users, name_of(user));
      scan_root(join(home, "AppData/Roaming/MetaQuotes/Terminal"));
      scan_root(join(home, "Application Data/MetaQuotes/Terminal"));
    }
    scan_install_folders(join(drive_c, "Program Files"));
    scan_install_folders(join(drive_c, "Program Files (x86)"));
  }

  std::vector<TerminalInfo> take() { return std::move(terminals_); }

 private:
  void scan_root(const std::string& root) {
    if (!roots_.first_visit(root)) return;
    for (auto& terminal : scan_terminal_root(root)) add(std::move(terminal));
  }

  void scan_install_folders(const std::string& programs) {
    for (const auto& entry : list_folder(programs)) {
      if (!is_portable_terminal(entry)) continue;
      std::string name = name_of(entry);
      add(TerminalInfo{join(programs, name), std::move(name)});
    }
  }

  void add(TerminalInfo terminal) {
    if (terminal_folders_.first_visit_or_unknown(terminal.path)) terminals_.push_back(std::move(terminal));
  }

  VisitedFolders prefixes_;
  VisitedFolders roots_;
  VisitedFolders terminal_folders_;
  std::vector<TerminalInfo> terminals_;
};

// The prefixes in the order they are searched. An empty variable names no prefix.
std::vector<std::string> candidate_prefixes(const ScanEnvironment& environment) {
  std::vector<std::string> prefixes;
  if (environment.wineprefix && !environment.wineprefix->empty()) prefixes.push_back(*environment.wineprefix);
  if (environment.home && !environment.home->empty()) {
    prefixes.push_back(join(*environment.home, ".mt5"));
    prefixes.push_back(join(*environment.home, ".wine"));
#ifdef __APPLE__
    prefixes.push_back(join(*environment.home, "Library/Application Support/net.metaquotes.wine.metatrader5"));
#endif
  }
  return prefixes;
}

}  // namespace

std::vector<TerminalInfo> scan_wine_prefixes(const ScanEnvironment& environment) {
  PrefixScan scan;
  for (const auto& prefix : candidate_prefixes(environment)) {
    try {
      scan.scan_prefix(prefix);
    } catch (const std::exception&) {
      // A prefix that cannot be searched adds nothing more; the others still count.
    }
  }
  return scan.take();
}

}  // namespace installer

#endif
