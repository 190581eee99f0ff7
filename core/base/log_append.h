#pragma once
// The platform half of the log file (base/log_file.h): one line appended to the file.

#include <filesystem>
#include <string_view>

namespace installer {

// Appends `line` and the platform's line end to the log `file`, creating it when missing.
// On POSIX only a regular file of one link owned by the running account is written; a link,
// a FIFO (never waited on), a device or another account's file at the name is left as it is.
// Never throws; gives false when nothing was written.
bool append_to_log(const std::filesystem::path& file, std::string_view line) noexcept;

}  // namespace installer
