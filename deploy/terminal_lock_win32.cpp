// The Windows half of deploy/terminal_lock.h.
#include "deploy/terminal_lock.h"

#include <windows.h>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

TerminalLock::TerminalLock(const fs::path& terminal_dir) : file_(terminal_dir / TERMINAL_LOCK_NAME) {
  const DWORD folder = GetFileAttributesW(terminal_dir.c_str());
  if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY)) return;
  // No sharing: a second open fails while this handle lives, and the system closes it when
  // the process ends, however it ends. The file itself then stays, a sign to the next run
  // that this one did not finish; an orderly release deletes it.
  HANDLE handle = CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A file whose deletion is pending refuses access too: its holder is just letting go.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) throw TerminalBusy(terminal_dir);
    throw FsError(file_, std::error_code(static_cast<int>(error), std::system_category()));
  }
  handle_ = handle;
}

TerminalLock::~TerminalLock() {
  if (handle_ == nullptr) return;
  FILE_DISPOSITION_INFO dispose{};
  dispose.DeleteFile = TRUE;  // deleted as the handle closes, with no moment where another could take it
  SetFileInformationByHandle(static_cast<HANDLE>(handle_), FileDispositionInfo, &dispose, sizeof dispose);
  CloseHandle(static_cast<HANDLE>(handle_));
}

bool terminal_is_busy(const fs::path& terminal_dir) {
  const fs::path file = terminal_dir / TERMINAL_LOCK_NAME;
  // Read access, so that the holder's open without sharing refuses it; no sharing, so that
  // the probe reads the lock as the next run would take it.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;  // as TerminalLock reads them
  }
  CloseHandle(handle);
  return false;
}

bool is_process_running(unsigned long process_id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process_id));
  if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const BOOL asked = GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return !asked || code == STILL_ACTIVE;
}

}  // namespace installer
