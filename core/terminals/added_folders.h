#pragma once
// The folders the user added to the list of terminals: remembered per user in a small JSON
// file ({"folders": ["<full path>", ...]}) beside the log, never in installer_config.json,
// which belongs to the kit. The window and the command line change it under a lock, each
// change applied to what the file holds at that moment, so running copies never undo each
// other's additions or removals.

#include <filesystem>
#include <string>
#include <vector>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

inline constexpr const char* ADDED_FOLDERS_FILENAME = "added_folders.json";

// "Not found": the status of an added folder that no longer holds MQL5.
Message not_found_status();

struct RememberedFolders {
  std::vector<std::string> folders;  // the usable entries, in the order added
  // What went wrong with the file, for the log, a line each: an entry left out (not a text,
  // empty, not a full path), a damaged file set aside (renamed, never deleted), or a file
  // that could not be read or set aside.
  std::vector<Message> problems;
  // False when a damaged or unreadable file is still in place: writing would overwrite it.
  bool may_write = true;
};

// Reads the remembered folders. No file means none. A file that is no such JSON object is
// renamed to "<name>.damaged" (or "<name>.damaged.N" when that is taken) and reported; an
// entry that is not a text, is empty or is not a full path is left out and reported, and
// the others stay. Never throws.
RememberedFolders load_remembered_folders(const std::filesystem::path& file);

// Writes the folders in one step (creating the file's folder when needed). Throws FsError.
void save_remembered_folders(const std::filesystem::path& file, const std::vector<std::string>& folders);

// One change of the remembered folders by this copy of the program.
struct FolderListChange {
  bool changed = false;              // false: nothing to do (already there, or not there)
  std::vector<std::string> folders;  // what the file holds after the change
  std::vector<Message> problems;     // what reading it found, as load_remembered_folders
};

// Adds `folder` (a full path) to the file, or removes every entry that names the same folder
// by any spelling (folder_key). Under the file's lock (FileLock on "<file>.lock"), it reads
// what the file holds now, other copies' changes included, applies this change and writes;
// entries left out on reading are not written back. Throws MessageError when the file
// cannot be locked, read (a damaged file that could not be set aside) or written, and for a
// folder that is not a full path; the file is then as it was.
FolderListChange remember_folder(const std::filesystem::path& file, const std::string& folder);
FolderListChange forget_folder(const std::filesystem::path& file, const std::string& folder);

// The row of an added folder: named by its origin.txt when it has a readable one, else by
// the folder's name; `found` tells whether it holds MQL5 now.
TerminalInfo added_terminal(const std::string& folder);

enum class FolderCheck { Accepted, NoMql5, AlreadyListed };

// Whether `folder` may join `listed`: it must hold MQL5 and not be listed already (by any
// spelling of the same folder).
FolderCheck check_folder_to_add(const std::string& folder, const std::vector<TerminalInfo>& listed);

// This user's remembered-folders file in the per-user folder that also holds the log
// (base/log_folder.h); empty when no such folder is known.
std::filesystem::path added_folders_file(const std::filesystem::path& user_folder);

}  // namespace installer
