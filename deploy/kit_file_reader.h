#pragma once
// Reading a kit file whole, once, to hash it: opened without blocking (a FIFO or device put
// in its place is refused, not waited on) and, on Windows, shared for reading only, so that
// nobody can write or delete it while it is read.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace installer {

// Feeds `chunk` the bytes of the regular file at `path` (following links), about a MiB at a
// time. Throws FsError naming `path` when it cannot be opened or read, or is no regular file.
void read_kit_file(const std::filesystem::path& path, const std::function<void(std::string_view)>& chunk);

}  // namespace installer
