#pragma once
// Replacing a file in one step: the new content goes to a temporary file beside the target,
// which is then renamed onto it, so a failure part-way leaves the old file whole.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace installer {

// A fresh name beside `target` for a file in progress: temporary_name (base/temporary_name.h)
// with the process id as the tag, ".<name>.<pid>.<counter>.part".
std::filesystem::path fresh_temporary_name(const std::filesystem::path& target);

// The running process's id, as the temporary names carry it.
unsigned long current_process_id();

// How often a new name is tried when an earlier run left a file of the same name behind.
inline constexpr int TEMPORARY_NAME_ATTEMPTS = 16;

// Writes `content` to `target`, replacing any file there in one step and durably: its parent
// folder opened, then write_file_durably (base/durable_write.h) relative to that folder. On
// POSIX the new file keeps the permission bits of the file it replaces. Refuses a read-only
// target (the read-only attribute on Windows, no write permission bit on POSIX, even for
// root) and a folder at the name. Throws FsError; leaves no temporary file behind.
void replace_file_contents(const std::filesystem::path& target, std::string_view content);

}  // namespace installer
