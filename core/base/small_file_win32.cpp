// The Windows half of base/small_file.h.
#include "base/small_file.h"

#include <windows.h>

#include <system_error>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

SmallFile failed(const fs::path& path, DWORD error) {
  const std::error_code code(static_cast<int>(error), std::system_category());
  const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  return {std::nullopt, absent, file_error_message(path, code)};
}

SmallFile refused(Message why) { return {std::nullopt, false, std::move(why)}; }

SmallFile read_open(HANDLE handle, const fs::path& path, std::uintmax_t cap) {
  // A pipe or a device (CON, a named pipe) could block a read for ever: only disk files.
  if (GetFileType(handle) != FILE_TYPE_DISK) return refused(not_a_regular_file(path));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return failed(path, GetLastError());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    return {std::nullopt, false, file_error_message(path, std::make_error_code(std::errc::is_a_directory))};
  const std::uintmax_t size = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  if (size > cap) return refused(larger_than(path, cap));
  std::string bytes;
  char buffer[4096];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) return failed(path, GetLastError());
    if (count == 0) return {std::move(bytes), false, {}};
    bytes.append(buffer, count);
    if (bytes.size() > cap) return refused(larger_than(path, cap));
  }
}

}  // namespace

SmallFile read_open_small_file(std::intptr_t handle, const fs::path& path, std::uintmax_t cap) {
  return read_open(reinterpret_cast<HANDLE>(handle), path, cap);
}

SmallFile read_small_file(const fs::path& path, std::uintmax_t cap) {
  // Shared for reading, writing and deletion: the program never holds up the file's owner.
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return failed(path, GetLastError());
  SmallFile read = read_open(handle, path, cap);
  CloseHandle(handle);
  return read;
}

}  // namespace installer
