#include <windows.h>

#include "base/scoped_handle_win32.h"
#include "deploy/file_stamp.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// Absence, as ENOENT and ENOTDIR on POSIX: a file in the way of a folder gives
// ERROR_PATH_NOT_FOUND or ERROR_DIRECTORY, and a name Windows cannot hold is never there.
bool is_absent_error(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY ||
         code == ERROR_INVALID_NAME;
}

FileStamp stamp_of(DWORD size_high, DWORD size_low, const FILETIME& written) {
  const std::uint64_t time = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
  FileStamp stamp;
  stamp.size = (std::uint64_t{size_high} << 32) | size_low;
  stamp.modified = static_cast<std::int64_t>(time);
  return stamp;
}

Examined examined_file(DWORD attributes, FileStamp stamp) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return entry_of_kind(Examined::Kind::Folder);
  Examined found = entry_of_kind(Examined::Kind::RegularFile);
  found.identity = stamp;
  return found;
}

// A link's own attributes describe the link; what it points to is read through a handle.
Examined examine_link_target(const fs::path& path) {
  const ScopedHandle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle) return entry_of_kind(is_absent_error(GetLastError()) ? Examined::Kind::Absent : Examined::Kind::Failed);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle.get(), &info)) return entry_of_kind(Examined::Kind::Failed);
  return examined_file(info.dwFileAttributes, stamp_of(info.nFileSizeHigh, info.nFileSizeLow, info.ftLastWriteTime));
}

}  // namespace

Examined examine(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
    return entry_of_kind(is_absent_error(GetLastError()) ? Examined::Kind::Absent : Examined::Kind::Failed);
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return examine_link_target(path);
  return examined_file(info.dwFileAttributes, stamp_of(info.nFileSizeHigh, info.nFileSizeLow, info.ftLastWriteTime));
}

}  // namespace installer
