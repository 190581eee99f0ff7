#pragma once
// The secret key file: made readable by its own account only, and read only when no other
// account may read it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace installer {

// Makes `path` holding `bytes`, failing when anything is there already (never through a
// link). POSIX: mode 0600. Windows: a protected access control list (nothing inherited) that
// lets in only the account running, SYSTEM and Administrators, read back from the new file and
// judged private before any byte is written. Throws std::runtime_error with the reason; what
// it made is removed again.
void create_private_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes of the regular file at `path` (not through a link), at most `cap` of them, when no
// other account may read it; judged on the open file, so the file judged is the file read.
// POSIX: refused when the group's or others' mode bits are set (mode & 077) or another account
// owns it. Windows: refused as private_access.h's readable_by_others says, the owner and list
// read from the open handle. A refused file is never read. Throws std::runtime_error with the
// path and why.
std::string read_private_file(const std::filesystem::path& path, std::size_t cap);

}  // namespace installer
