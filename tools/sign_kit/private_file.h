#pragma once
// The secret key file: made readable by its owner only, and refused when other accounts may read it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// Makes `path` holding `bytes`, failing when anything is there already (never through a
// link); POSIX: mode 0600. Windows: a new file with the folder's inherited ACL (not narrowed).
// Throws std::runtime_error with the reason.
void create_private_file(const std::filesystem::path& path, std::string_view bytes);

// Why other accounts may read the file at `path`, or nothing when they may not. POSIX: any of
// the group's or others' mode bits (mode & 077). Windows: nothing is checked (the ACL is not
// examined); the vendor keeps the key on their own offline machine.
std::optional<std::string> readable_by_others(const std::filesystem::path& path);

}  // namespace installer
