#pragma once
// What a copy that preserves a file must carry over, as the platform keeps it
// (support/file_state_posix.cpp, support/file_state_win32.cpp).

#include <cstdint>
#include <filesystem>
#include <string>

namespace installer::test {

// Last-access and last-write times in the platform's own ticks: nanoseconds since 1970 on
// POSIX, 100-nanosecond units since 1601 on Windows.
struct FileTimes {
  std::int64_t access;
  std::int64_t write;
  friend bool operator==(const FileTimes&, const FileTimes&) = default;
};

// Two times that both carry a fraction of a second, which a copy that rounds to whole
// seconds would lose.
FileTimes sample_times();

// The times of `file`; throws FsError.
FileTimes read_times(const std::filesystem::path& file);
// Sets them (a test failure when it cannot).
void set_times(const std::filesystem::path& file, const FileTimes& times);

// Gives `file` the read-only state `read_only`, and on POSIX an unusual mode (0444 or 0751)
// that a copy taking default permissions would not match.
void set_unusual_state(const std::filesystem::path& file, bool read_only);
// The state a preserving copy must match, as text: the read-only attribute on Windows, the
// permission bits on POSIX.
std::string preserved_state(const std::filesystem::path& file);

}  // namespace installer::test
