#pragma once
// A small diagnostic log: time-stamped lines appended to one file whose size stays bounded.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace installer {

inline constexpr std::uintmax_t LOG_FILE_LIMIT = 256 * 1024;

// Appends "<local time> <line>" and a line end to `file`, creating its folder when needed.
// When the file has reached `limit` bytes it is first renamed to "<file>.1", replacing an
// older one, so the log never holds much more than twice the limit. Never throws: a log
// that cannot be written is skipped, the work it reports on goes on; so is one that is not
// the account's own file (a link, a FIFO, another account's file: base/log_append.h).
void append_log_line(const std::filesystem::path& file, std::string_view line,
                     std::uintmax_t limit = LOG_FILE_LIMIT) noexcept;

}  // namespace installer
