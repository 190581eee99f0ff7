#pragma once
// The folders the user added to the list of terminals: remembered per user in a small JSON
// file ({"folders": ["<path>", ...]}) beside the log, never in installer_config.json,
// which belongs to the kit.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "terminals/environment.h"
#include "terminals/terminal_info.h"

namespace installer {

inline constexpr const char* ADDED_FOLDERS_FILENAME = "added_folders.json";

// The status of an added folder that no longer holds MQL5.
inline constexpr const char* NOT_FOUND_STATUS = "Not found";

struct RememberedFolders {
  std::vector<std::string> folders;  // as added, in the order added
  // What went wrong with the file, for the log (and the window's box when it stops a save): a
  // damaged file set aside (renamed, never deleted), or one that could not be read or set aside.
  std::optional<Message> problem;
  // False when a damaged or unreadable file is still in place: writing would overwrite it.
  bool may_write = true;
};

// Reads the remembered folders. No file means none. A file that is no such JSON is renamed to
// "<name>.damaged" (or "<name>.damaged.N" when that is taken) and reported. Never throws.
RememberedFolders load_remembered_folders(const std::filesystem::path& file);

// Writes the folders in one step (creating the file's folder when needed). Throws FsError.
void save_remembered_folders(const std::filesystem::path& file, const std::vector<std::string>& folders);

// The row of an added folder: named by its origin.txt when it has a readable one, else by
// the folder's name; `found` tells whether it holds MQL5 now.
TerminalInfo added_terminal(const std::string& folder);

enum class FolderCheck { Accepted, NoMql5, AlreadyListed };

// Whether `folder` may join `listed`: it must hold MQL5 and not be listed already (by any
// spelling of the same folder).
FolderCheck check_folder_to_add(const std::string& folder, const std::vector<TerminalInfo>& listed);

// The list the window and the command line show: the scan, then the remembered folders that
// are not listed already, marked for Program Files.
std::vector<TerminalInfo> list_terminals(const ScanEnvironment& environment, const std::vector<std::string>& added);

// This user's remembered-folders file in the per-user folder that also holds the log
// (base/log_folder.h); empty when no such folder is known.
std::filesystem::path added_folders_file(const std::filesystem::path& user_folder);

}  // namespace installer
