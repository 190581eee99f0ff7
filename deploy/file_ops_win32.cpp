// The Windows half of deploy/file_ops.h.
#include "deploy/file_ops.h"

#include <windows.h>

#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code error_of(std::errc code) { return std::make_error_code(code); }

bool is_absent_error(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// Gives `file` the access and write times. FILE_WRITE_ATTRIBUTES is granted on read-only
// files too; the link itself is opened, never what it points to.
void set_file_times(const fs::path& file, const FILETIME& access, const FILETIME& write) {
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw FsError(file, last_system_error());
  const BOOL set = SetFileTime(handle, nullptr, &access, &write);
  const std::error_code error = set ? std::error_code() : last_system_error();
  CloseHandle(handle);
  throw_if_failed(file, error);
}

// The attributes a copy carries over from its source.
DWORD copied_attributes(DWORD source_attributes) {
  const DWORD kept = source_attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                          FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

// Copies the content of `source` to a fresh temporary file beside `target` and gives back its name.
fs::path copy_to_temporary(const fs::path& source, const fs::path& target) {
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    if (CopyFileW(source.c_str(), name.c_str(), TRUE)) return std::error_code();
    const std::error_code error = last_system_error();
    if (error.value() != ERROR_FILE_EXISTS) discard_file(name);  // a copy that broke off midway
    return error;
  });
  if (!made.error) return made.path;
  const bool source_gone = GetFileAttributesW(source.c_str()) == INVALID_FILE_ATTRIBUTES;
  throw FsError(source_gone ? source : target, made.error);
}

}  // namespace

void delete_file(const fs::path& path) {
  if (DeleteFileW(path.c_str())) return;
  std::error_code error = last_system_error();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool is_folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (is_folder && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    // A link to a folder: removing it leaves the folder it points to alone.
    if (RemoveDirectoryW(path.c_str())) return;
    throw FsError(path, last_system_error());
  }
  if (is_folder) throw FsError(path, error_of(std::errc::is_a_directory));
  // DeleteFileW refuses a read-only file. The files removed here are the tool's own earlier
  // copies, which keep the kit's read-only attribute; without this one install of such a
  // kit file would lock every later install and uninstall of that terminal.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
    if (DeleteFileW(path.c_str())) return;
    error = last_system_error();
    SetFileAttributesW(path.c_str(), attributes);
  }
  throw FsError(path, error);
}

void delete_file_if_present(const fs::path& path) {
  if (DeleteFileW(path.c_str()) || is_absent_error(GetLastError())) return;
  delete_file(path);  // tells a folder or a link to one from other failures
}

fs::path stage_copy(const fs::path& source, const fs::path& target) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &info)) throw FsError(source, last_system_error());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FsError(source, error_of(std::errc::is_a_directory));

  const fs::path temporary = copy_to_temporary(source, target);
  try {
    set_file_times(temporary, info.ftLastAccessTime, info.ftLastWriteTime);
    if (!SetFileAttributesW(temporary.c_str(), copied_attributes(info.dwFileAttributes)))
      throw FsError(target, last_system_error());
  } catch (...) {
    discard_file(temporary);
    throw;
  }
  return temporary;
}

std::optional<fs::path> set_aside(const fs::path& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const std::error_code error = last_system_error();
    if (is_absent_error(static_cast<DWORD>(error.value()))) return std::nullopt;
    throw FsError(target, error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    throw FsError(target, error_of(std::errc::is_a_directory));
  // Renaming is allowed for a read-only file; replacing or deleting it is not.
  const fs::path aside = create_placeholder(target);
  if (!MoveFileExW(target.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    const std::error_code error = last_system_error();
    DeleteFileW(aside.c_str());
    throw FsError(target, error);
  }
  return aside;
}

void move_into_place(const fs::path& from, const fs::path& target) {
  if (!MoveFileExW(from.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) throw FsError(target, last_system_error());
}

void discard_file(const fs::path& path) noexcept {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(path.c_str());
}

}  // namespace installer
