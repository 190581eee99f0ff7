#pragma once
// What the two platform halves (atomic_file_win32.cpp, atomic_file_posix.cpp) share.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace installer {

// Writes `content` onto `target` through write_file_durably (base/durable_write.h) in the
// folder open as `folder` (its parent), under fresh temporary names beside it: a name taken
// by an earlier run's leftover moves on to the next, up to TEMPORARY_NAME_ATTEMPTS. Throws
// FsError naming `target` (the temporary name means nothing to the reader).
void write_beside(std::intptr_t folder, const std::filesystem::path& target, std::string_view content, unsigned mode);

}  // namespace installer
