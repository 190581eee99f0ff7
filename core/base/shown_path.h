#pragma once
// A terminal's path as the front ends show it.

#include <string>
#include <string_view>

namespace installer {

// `utf8_path` made absolute against the working folder (no link resolved, nothing looked
// up on disk): a scan from an empty or relative APPDATA finds relative paths, and a user is
// shown where they are. A path already absolute, or one that cannot be made so, comes back
// as it is.
std::string shown_path(std::string_view utf8_path);

}  // namespace installer
