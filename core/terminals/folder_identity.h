#pragma once
// Telling whether two path texts name one folder, without asking more of the disk than
// needed: the lists of terminals hold each folder once, however it was reached.

#include <string>

namespace installer {

// A text equal for every spelling of one folder: on Windows the absolute, normalised path
// compared without regard to case (as its file system does); elsewhere the path with links
// resolved. No trailing separator. Never throws.
std::string folder_key(const std::string& path_text);

// True when `path_text` lies inside the folder `parent_text` (at any depth; not the folder
// itself), by their folder keys. An empty parent holds nothing.
bool is_inside_folder(const std::string& path_text, const std::string& parent_text);

// The text without separators at its end, keeping a root's ("/", "C:\").
std::string without_trailing_separators(std::string text);

}  // namespace installer
