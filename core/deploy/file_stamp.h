#pragma once
// What the status compares of a file: its size and its full-precision last-modification time
// (FileIdentity's `size` and `modified`), and the look by path at the kit's own files beside
// the program. A terminal's files are looked at through its open folders instead
// (TerminalFolder::look): this by-path look is for the kit's sources alone.

#include <filesystem>

#include "deploy/terminal_folder.h"

namespace installer {

// The size and time of a regular file, as FolderEntry's identity carries them.
using FileStamp = FileIdentity;

// True when two files have the same size and last-modification time (their ids may differ).
inline bool same_stamp(const FileStamp& a, const FileStamp& b) { return a.size == b.size && a.modified == b.modified; }

// What is at a path, following links: the same result as a look inside a terminal folder
// (never `link`; absent for POSIX ENOENT or ENOTDIR and on Windows also ERROR_DIRECTORY and
// ERROR_INVALID_NAME; `identity` holds a regular file's size and time). Never throws.
using Examined = FolderEntry;
Examined examine(const std::filesystem::path& path);

}  // namespace installer
