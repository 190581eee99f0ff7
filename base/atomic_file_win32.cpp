// The Windows half of base/atomic_file.h.
#include "base/atomic_file.h"

#include <windows.h>

#include <algorithm>

#include "base/atomic_file_platform.h"
#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

unsigned long current_process_id() { return static_cast<unsigned long>(GetCurrentProcessId()); }

bool is_name_taken_error(std::error_code error) { return error.value() == ERROR_FILE_EXISTS; }

void replace_file_contents(const fs::path& target, std::string_view content) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  // A missing target yields INVALID_FILE_ATTRIBUTES, which has every bit set, so without the first
  // test a new file would be refused as a read-only folder.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
    throw FsError(target, std::error_code(ERROR_ACCESS_DENIED, std::system_category()));
  HANDLE file = INVALID_HANDLE_VALUE;
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? last_system_error() : std::error_code();
  });
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (made.error) throw FsError(target, made.error);
  const fs::path& temporary = made.path;
  std::error_code failure;
  std::size_t written = 0;
  while (!failure && written < content.size()) {
    DWORD chunk = 0;
    // WriteFile counts in 32 bits, so larger content goes in pieces of at most 1 GiB: 2.5 GiB
    // takes requests of 1, 1 and 0.5 GiB.
    const auto request = static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1u << 30));
    if (!WriteFile(file, content.data() + written, request, &chunk, nullptr)) failure = last_system_error();
    written += chunk;
  }
  if (!failure && !FlushFileBuffers(file)) failure = last_system_error();
  // Closed even after a failed write, keeping the first error. It must come before the move, since
  // the handle was opened without sharing and would block the rename.
  if (!CloseHandle(file) && !failure) failure = last_system_error();
  if (!failure && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = last_system_error();
  // Every failure after the creation ends here, so the temporary file is deleted in one place. The
  // error was stored earlier, so DeleteFileW cannot disturb it.
  if (failure) {
    DeleteFileW(temporary.c_str());
    throw FsError(target, failure);
  }
}

}  // namespace installer
