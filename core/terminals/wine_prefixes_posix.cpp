// Linux and macOS: the terminals of the Wine prefixes of this user.
#include "terminals/wine_prefixes.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "terminals/portable_scan.h"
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

// A Windows path of this prefix as a path of the host: "C:\\x\\y" is drive_c/x/y, "D:\\x" is
// dosdevices/d:/x (the link Wine keeps for each drive). Nothing for a path without a drive letter.
std::optional<std::string> host_path(const std::string& prefix, std::string_view windows_path) {
  if (windows_path.size() < 3 || windows_path[1] != ':' || (windows_path[2] != '\\' && windows_path[2] != '/'))
    return std::nullopt;
  const char letter = windows_path[0];
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return std::nullopt;
  // C: is drive_c itself; other drives through their dosdevices link.
  const char drive = static_cast<char>(letter | 0x20);
  std::string path = drive == 'c' ? join(prefix, "drive_c") : join(prefix, std::string("dosdevices/") + drive + ':');
  for (const char c : windows_path.substr(2)) path += c == '\\' ? '/' : c;
  return path;
}

// Gathers the terminals of all prefixes in order, each terminal folder once: the data folders
// below the users' APPDATA of every prefix first, then the portable installations of each.
class PrefixScan {
 public:
  void scan_appdata(const std::string& prefix) {
    if (!prefixes_.first_visit(prefix)) return;
    scanned_prefixes_.push_back(prefix);
    // Every user's roots in the listing order of the users (the current spelling before the
    // older one).
    const std::string users = join(join(prefix, "drive_c"), "users");
    for (const auto& user : list_folder(users)) {
      const std::string home = join(users, name_of(user));
      scan_root(join(home, "AppData/Roaming/MetaQuotes/Terminal"), prefix);
      scan_root(join(home, "Application Data/MetaQuotes/Terminal"), prefix);
    }
  }

  // The portable installations of the prefixes scanned: those the origin.txt files name,
  // then one level below Program Files, Program Files (x86), each user's profile and C:.
  void scan_portable() {
    const std::size_t appdata_count = terminals_.size();
    for (std::size_t i = 0; i < appdata_count; ++i) {
      const std::optional<std::string> folder = installation_folder_of(terminals_[i].path);
      if (!folder) continue;
      const std::optional<std::string> host = host_path(prefix_of_[i], *folder);
      if (host && is_portable_installation(*host)) add_portable(*host, false);
    }
    for (const std::string& prefix : scanned_prefixes_) {
      const std::string drive_c = join(prefix, "drive_c");
      add_portable_below(join(drive_c, "Program Files"), true);
      add_portable_below(join(drive_c, "Program Files (x86)"), true);
      const std::string users = join(drive_c, "users");
      for (const auto& user : list_folder(users)) add_portable_below(join(users, name_of(user)), false);
      add_portable_below(drive_c, false);
    }
    mark_twins(appdata_count);
  }

  std::vector<TerminalInfo> take() { return std::move(terminals_); }

 private:
  void scan_root(const std::string& root, const std::string& prefix) {
    if (!roots_.first_visit(root)) return;
    for (auto& terminal : scan_terminal_root(root)) {
      if (add(std::move(terminal))) prefix_of_.push_back(prefix);
    }
  }

  void add_portable_below(const std::string& parent, bool program_files) {
    for (const std::string& folder : portable_folders_below(parent)) add_portable(folder, program_files);
  }

  void add_portable(const std::string& folder, bool program_files) {
    TerminalInfo terminal = portable_terminal(folder);
    terminal.below_program_files = program_files || folder.find("/drive_c/Program Files") != std::string::npos;
    add(std::move(terminal));
  }

  // An APPDATA terminal whose origin.txt names a listed portable installation says so.
  void mark_twins(std::size_t appdata_count) {
    for (std::size_t i = 0; i < appdata_count; ++i) {
      const std::optional<std::string> folder = installation_folder_of(terminals_[i].path);
      const std::optional<std::string> host = folder ? host_path(prefix_of_[i], *folder) : std::nullopt;
      const auto twin = host ? identity_of(*host) : std::nullopt;
      if (!twin) continue;
      for (std::size_t j = appdata_count; j < terminals_.size(); ++j) {
        if (identity_of(terminals_[j].path) == twin) terminals_[i].also_portable_from = terminals_[j].path;
      }
    }
  }

  bool add(TerminalInfo terminal) {
    if (!terminal_folders_.first_visit_or_unknown(terminal.path)) return false;
    terminals_.push_back(std::move(terminal));
    return true;
  }

  VisitedFolders prefixes_;
  VisitedFolders roots_;
  VisitedFolders terminal_folders_;
  std::vector<std::string> scanned_prefixes_;
  std::vector<TerminalInfo> terminals_;
  std::vector<std::string> prefix_of_;  // the prefix of each APPDATA terminal, by index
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

std::vector<std::string> wine_prefix_candidates(const ScanEnvironment& environment) {
  return candidate_prefixes(environment);
}

std::vector<TerminalInfo> scan_wine_prefixes(const ScanEnvironment& environment) {
  PrefixScan scan;
  for (const auto& prefix : candidate_prefixes(environment)) {
    try {
      scan.scan_appdata(prefix);
    } catch (const std::exception&) {
      // A prefix that cannot be searched adds nothing more; the others still count.
    }
  }
  try {
    scan.scan_portable();
  } catch (const std::exception&) {
    // What was found so far stays listed.
  }
  return scan.take();
}

}  // namespace installer
