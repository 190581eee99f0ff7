#pragma once
// Whether anything is at a path, asked without following a link.

#include <filesystem>

namespace installer {

// True when something is at `path`: a file, a folder, a link (a dangling one included), or
// an entry that cannot be examined (no right to search its folder, a loop of links), since
// acting there as if it were free could destroy a real file. False only when the system
// says nothing is there (POSIX: ENOENT or ENOTDIR; Windows: file or path not found).
bool entry_exists(const std::filesystem::path& path);

}  // namespace installer
