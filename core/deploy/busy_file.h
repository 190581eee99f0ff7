#pragma once
// Windows: files that another program holds for a moment (a virus scanner, the search
// indexer) or for good (MetaTrader itself). Used by the Windows halves of the file ops.

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/fs_error.h"

namespace installer {

// A failure that another program's open handle may cause.
inline bool is_busy_error(DWORD code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || code == ERROR_LOCK_VIOLATION;
}

// The longest a busy file is waited for, in milliseconds.
inline constexpr DWORD BUSY_FILE_PATIENCE_MS = 2000;

// Runs `attempt` (true on success) again while it fails with a busy error, with growing
// pauses, for about BUSY_FILE_PATIENCE_MS. Gives ERROR_SUCCESS or the last error.
template <typename Attempt>
DWORD retry_while_busy(Attempt&& attempt) {
  DWORD pause = 10;
  DWORD waited = 0;
  for (;;) {
    if (attempt()) return ERROR_SUCCESS;
    const DWORD error = GetLastError();
    if (!is_busy_error(error) || waited >= BUSY_FILE_PATIENCE_MS) return error;
    Sleep(pause);
    waited += pause;
    pause = std::min<DWORD>(pause * 2, 500);
  }
}

// The program that holds one of `files` open, as the Restart Manager tells it: the name of
// its executable ("terminal64.exe"); empty when Windows cannot tell.
std::wstring program_holding(const std::vector<std::filesystem::path>& files);

// The failure for `path` that stayed busy, with a note on who holds it: "in use by
// terminal64.exe: close MetaTrader 5 and try again", "in use by <program>", or "in use by
// another program". `asked` are the files the Restart Manager is asked about (`path` alone
// when empty). An access denied that no program explains stays a plain failure.
FsError busy_file_error(const std::filesystem::path& path, std::error_code code,
                        const std::vector<std::filesystem::path>& asked = {});

}  // namespace installer
