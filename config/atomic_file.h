#pragma once
// Replacing a file in one step: the new content goes to a temporary file beside the target,
// which is then renamed onto it, so a failure part-way leaves the old file whole.

#include <filesystem>
#include <string_view>

namespace installer {

// Writes `content` to `target`, replacing any file there in one step. The new file keeps the
// permissions of the file it replaces. Refuses a read-only target (the read-only attribute on
// Windows, no write permission bit on POSIX, even for root). Throws FsError; leaves no
// temporary file behind.
void replace_file_contents(const std::filesystem::path& target, std::string_view content);

}  // namespace installer
