#pragma once
// Replacing a file in one step: the new content goes to a temporary file beside the target,
// which is then renamed onto it, so a failure part-way leaves the old file whole.

#include <filesystem>
#include <functional>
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

// The outcome of create_temporary_file: the name of the new file, or the system's error of
// the last attempt together with the name that attempt used.
struct TemporaryName {
  std::filesystem::path path;
  std::error_code error;
};

// Makes a new file beside `target` under a fresh temporary name. `create(name)` makes the
// file exclusively (failing when the name is taken) and gives the system's error when it
// fails. A taken name, left behind by an earlier run, moves on to the next name, up to
// TEMPORARY_NAME_ATTEMPTS; any other failure ends the search at once.
TemporaryName create_temporary_file(const std::filesystem::path& target,
                                    const std::function<std::error_code(const std::filesystem::path&)>& create);


// Writes `content` to `target`, replacing any file there in one step and durably (on POSIX
// through write_file_durably, base/durable_write.h). The new file keeps the permissions of
// the file it replaces. Refuses a read-only target (the read-only attribute on
// Windows, no write permission bit on POSIX, even for root). Throws FsError; leaves no
// temporary file behind.
void replace_file_contents(const std::filesystem::path& target, std::string_view content);

}  // namespace installer
