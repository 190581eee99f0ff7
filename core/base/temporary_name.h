#pragma once
// The one scheme of names for files in progress, ".<name>.<tag>.<n>.part": hidden, beside the
// file they become, and told apart by a tag (a run's token, or a process id) and a counter.

#include <filesystem>
#include <string_view>

namespace installer {

// ".<name>.<tag>.<n>.part" for the file name of `name`, the name shortened where needed to
// keep the whole within one name's length limit (255 bytes on POSIX, UTF-16 units on Windows).
std::filesystem::path temporary_name(const std::filesystem::path& name, std::string_view tag, unsigned n);

}  // namespace installer
