#include "support/file_state.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/fs_error.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace installer::test {

namespace {

FILETIME to_filetime(std::int64_t ticks) {
  const auto value = static_cast<std::uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

std::int64_t from_filetime(const FILETIME& time) {
  return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

bool is_read_only(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

FileTimes sample_times() { return {132'500'000'001'234'567, 132'400'000'007'654'321}; }

FileTimes read_times(const fs::path& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) throw FsError(file, last_system_error());
  return {from_filetime(data.ftLastAccessTime), from_filetime(data.ftLastWriteTime)};
}

void set_times(const fs::path& file, const FileTimes& times) {
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  const FILETIME access = to_filetime(times.access);
  const FILETIME write = to_filetime(times.write);
  EXPECT_TRUE(SetFileTime(handle, nullptr, &access, &write));
  CloseHandle(handle);
}

void set_unusual_state(const fs::path& file, bool read_only) {
  set_read_only(file, read_only);
  ASSERT_EQ(is_read_only(file), read_only);
}

std::string preserved_state(const fs::path& file) { return is_read_only(file) ? "read-only" : "writable"; }

}  // namespace installer::test
