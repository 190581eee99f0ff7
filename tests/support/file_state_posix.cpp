#include "support/file_state.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer::test {

namespace {

constexpr std::int64_t NANOSECOND = 1'000'000'000;

std::int64_t to_ticks(const timespec& time) { return std::int64_t{time.tv_sec} * NANOSECOND + time.tv_nsec; }

timespec to_timespec(std::int64_t ticks) { return timespec{ticks / NANOSECOND, ticks % NANOSECOND}; }

}  // namespace

FileTimes sample_times() { return {1'650'000'000 * NANOSECOND + 123'456'789, 1'600'000'000 * NANOSECOND + 987'654'321}; }

FileTimes read_times(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) throw FsError(file, last_system_error());
  return {to_ticks(status.st_atim), to_ticks(status.st_mtim)};
}

void set_times(const fs::path& file, const FileTimes& times) {
  const timespec both[2] = {to_timespec(times.access), to_timespec(times.write)};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), both, 0), 0);
}

void set_unusual_state(const fs::path& file, bool read_only) {
  fs::permissions(file, read_only ? fs::perms(0444) : fs::perms(0751));
}

std::string preserved_state(const fs::path& file) {
  return "mode " + std::to_string(static_cast<unsigned>(fs::status(file).permissions()));
}

}  // namespace installer::test
