// The Windows half of deploy/file_ops.h.
#include "deploy/file_ops.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "deploy/busy_file.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code error_of(std::errc code) { return std::make_error_code(code); }

bool is_absent_error(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// Gives `file` the access and write times and flushes its content to the disk (the copy is
// synced once, here, before anything is put in place). The link itself is opened, never
// what it points to.
void set_times_and_flush(const fs::path& file, const FILETIME& access, const FILETIME& write) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw FsError(file, last_system_error());
  const BOOL done = FlushFileBuffers(handle) && SetFileTime(handle, nullptr, &access, &write);
  const std::error_code error = done ? std::error_code() : last_system_error();
  CloseHandle(handle);
  throw_if_failed(file, error);
}

// The attributes a copy carries over from its source.
DWORD copied_attributes(DWORD source_attributes) {
  const DWORD kept = source_attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                          FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

// True when `source` cannot be opened for reading because another program holds it.
bool source_is_held(const fs::path& source) {
  HANDLE handle = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return false;
  }
  return is_busy_error(GetLastError());
}

// Copies the content of `source` to a fresh temporary file beside `target` and gives back its name.
fs::path copy_to_temporary(const fs::path& source, const fs::path& target) {
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    const DWORD error = retry_while_busy([&] { return CopyFileW(source.c_str(), name.c_str(), TRUE) != 0; });
    if (error == ERROR_SUCCESS) return std::error_code();
    if (error != ERROR_FILE_EXISTS) discard_file(name);  // a copy that broke off midway
    return std::error_code(static_cast<int>(error), std::system_category());
  });
  if (!made.error) return made.path;
  const DWORD code = static_cast<DWORD>(made.error.value());
  // A held kit file is named, not the target: closing that program is what helps.
  if (is_busy_error(code) && source_is_held(source)) throw busy_file_error(source, made.error);
  const bool source_gone = GetFileAttributesW(source.c_str()) == INVALID_FILE_ATTRIBUTES;
  throw FsError(source_gone ? source : target, made.error);
}

// Renames `from` onto `to`, replacing a file or link there, retrying while a file is busy.
void rename_with_retries(const fs::path& from, const fs::path& to, const fs::path& named) {
  const DWORD error = retry_while_busy([&] { return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; });
  if (error == ERROR_SUCCESS) return;
  const std::error_code code(static_cast<int>(error), std::system_category());
  if (is_busy_error(error)) throw busy_file_error(named, code, {from, to});
  throw FsError(named, code);
}

}  // namespace

void delete_file(const fs::path& path) {
  before_terminal_change();
  if (DeleteFileW(path.c_str())) return;
  DWORD error = GetLastError();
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
  const bool read_only = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
  if (read_only && !SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}))
    throw FsError(path, std::error_code(static_cast<int>(error), std::system_category()));
  if (read_only || is_busy_error(error)) {
    error = retry_while_busy([&] { return DeleteFileW(path.c_str()) != 0; });
    if (error == ERROR_SUCCESS) return;
    if (read_only) SetFileAttributesW(path.c_str(), attributes);
  }
  const std::error_code code(static_cast<int>(error), std::system_category());
  if (is_busy_error(error)) throw busy_file_error(path, code);
  throw FsError(path, code);
}

void delete_file_if_present(const fs::path& path) {
  before_terminal_change();
  if (DeleteFileW(path.c_str()) || is_absent_error(GetLastError())) return;
  delete_file(path);  // tells a folder or a link to one from other failures, and retries a busy file
}

fs::path stage_copy(const fs::path& source, const fs::path& target) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &info)) throw FsError(source, last_system_error());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FsError(source, error_of(std::errc::is_a_directory));

  const fs::path temporary = copy_to_temporary(source, target);
  try {
    // CopyFileW carries the read-only attribute, which would refuse the write handle of the flush.
    if (!SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL)) throw FsError(target, last_system_error());
    set_times_and_flush(temporary, info.ftLastAccessTime, info.ftLastWriteTime);
    if (!SetFileAttributesW(temporary.c_str(), copied_attributes(info.dwFileAttributes)))
      throw FsError(target, last_system_error());
  } catch (...) {
    discard_file(temporary);
    throw;
  }
  return temporary;
}

std::optional<fs::path> set_aside(const fs::path& target, const fs::path& reserved) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const std::error_code error = last_system_error();
    if (is_absent_error(static_cast<DWORD>(error.value()))) return std::nullopt;
    throw FsError(target, error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    throw FsError(target, error_of(std::errc::is_a_directory));
  before_terminal_change();
  // Renaming is allowed for a read-only file; replacing or deleting it is not.
  rename_with_retries(target, reserved, target);
  return reserved;
}

void move_into_place(const fs::path& from, const fs::path& target) {
  before_terminal_change();
  rename_with_retries(from, target, target);
}

void discard_file(const fs::path& path) noexcept {
  before_terminal_change();
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (DeleteFileW(path.c_str())) return;
  if (is_busy_error(GetLastError())) retry_while_busy([&] { return DeleteFileW(path.c_str()) != 0; });
}

void sync_to_disk(const std::vector<fs::path>&) {
  // Each staged copy was flushed as it was staged (stage_copy); NTFS keeps names in its own
  // journal, so no folder needs a flush.
}

std::optional<std::uintmax_t> entry_size(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info)) return std::nullopt;
  return (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

}  // namespace installer
