#pragma once
// Whether anything is at a path: asked without following a link, or through links.

#include <filesystem>

namespace installer {

// True when something is at `path`: a file, a folder, a link (a dangling one included), or
// an entry that cannot be examined (no right to search its folder, a loop of links), since
// acting there as if it were free could destroy a real file. False only when the system
// says nothing is there (POSIX: ENOENT or ENOTDIR; Windows: file or path not found).
bool entry_exists(const std::filesystem::path& path);

// True when `path` leads to something once links are followed; a broken link and any
// failure to look (no rights, a bad name) answer false.
bool exists_following_links_false_on_failure(const std::filesystem::path& path);

}  // namespace installer
