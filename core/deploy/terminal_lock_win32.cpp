// The Windows half of deploy/terminal_lock.h: the lock is an open handle on the lock file
// that shares nothing, so a second open fails while it lives, and the system closes it when
// the process ends, however it ends. The file is opened relative to the terminal folder's
// handle and never through a link (FILE_OPEN_REPARSE_POINT). It keeps the rights it inherits
// from the terminal folder, so an account that may read there may also test it: its open
// for reading fails on the holder's handle that shares nothing.
#include "deploy/terminal_lock.h"

#include "deploy/terminal_folder_win32.h"

#include <aclapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/account_name.h"
#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

using nt::Handle;
using nt::HandleFacts;

const std::wstring LOCK_NAME = fs::path(TERMINAL_LOCK_NAME).native();

// What a run opens its lock file with: reading the token, writing its own, deleting it at the end.
constexpr ACCESS_MASK LOCK_ACCESS = GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL;

// Another holder has it open, or is letting go of it (deleting it as its handle closes).
bool is_taken(NTSTATUS status) { return status == nt::SHARING_VIOLATION || status == nt::DELETE_PENDING; }

// A plain file with one link within the cap: the only lock file the program writes or
// trusts (a hard link planted at the name shows two links).
bool is_plain_single_file(HANDLE file) {
  HandleFacts facts;
  FILE_STANDARD_INFO standard{};
  return nt::facts_of(file, facts) && GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) &&
         !(facts.attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) && !standard.Directory &&
         GetFileType(file) == FILE_TYPE_DISK && standard.NumberOfLinks == 1 &&
         static_cast<std::uintmax_t>(standard.EndOfFile.QuadPart) <= LOCK_FILE_CAP;
}

// Owned by the Administrators group (an elevated token's default owner) or SYSTEM.
bool owned_by_administrators(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                      &descriptor) != ERROR_SUCCESS)
    return false;
  const bool elevated =
      owner != nullptr && (IsWellKnownSid(owner, WinBuiltinAdministratorsSid) || IsWellKnownSid(owner, WinLocalSystemSid));
  LocalFree(descriptor);
  return elevated;
}

// The refusal of a lock file (open with READ_CONTROL) no live run holds that is not this
// account's own.
MessageError foreign(const fs::path& file, HANDLE lock) {
  if (!running_elevated() && owned_by_administrators(lock)) return lock_file_of_administrator(file);
  return lock_file_of_other_account(file, owner_account_name(reinterpret_cast<std::intptr_t>(lock)));
}

// The whole content of the open lock file (at most LOCK_FILE_CAP bytes, checked before).
std::string read_all(HANDLE file, const fs::path& shown) {
  std::string content;
  char buffer[512];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr)) throw FsError(shown, last_system_error());
    if (count == 0) return content;
    content.append(buffer, count);
    if (content.size() > LOCK_FILE_CAP) throw FsError(shown, std::make_error_code(std::errc::file_too_large));
  }
}

}  // namespace

TerminalLock::TerminalLock(const TerminalFolder& terminal) : terminal_(terminal) {
  const fs::path file = terminal.path() / TERMINAL_LOCK_NAME;
  const HANDLE folder = nt::folder_handle(terminal);
  const auto open = [&](ULONG disposition, Handle& into) {
    return nt::open_relative(folder, LOCK_NAME,
                             {.access = LOCK_ACCESS,
                              .share = 0,
                              .disposition = disposition,
                              .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT,
                              .attributes = FILE_ATTRIBUTE_HIDDEN},
                             into);
  };
  // No sharing: while this handle lives every other open fails. A status look holds the file
  // for an instant; a command holds it for as long as it works: wait a little.
  Handle lock;
  bool created = false;
  NTSTATUS status = 0;
  const ULONGLONG deadline = GetTickCount64() + LOCK_PATIENCE_MS;
  for (DWORD pause = 10;; pause = std::min<DWORD>(pause * 2, 200)) {
    // A new file only ever exclusively; one there is opened as it is, never truncated.
    status = open(FILE_CREATE, lock);
    created = status >= 0;
    if (status == nt::OBJECT_NAME_COLLISION) status = open(FILE_OPEN, lock);
    if (status == nt::ACCESS_DENIED) {
      // Not this account's to write: whose, and whether a live run holds it, a reading open
      // (which any account allowed to read there may make) tells.
      Handle look;
      const NTSTATUS seen = nt::open_relative(
          folder, LOCK_NAME,
          {.access = GENERIC_READ | READ_CONTROL, .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT}, look);
      if (is_taken(seen)) status = seen;
      else if (seen >= 0 && is_plain_single_file(look.get()) && !nt::owned_by_us(look.get())) throw foreign(file, look.get());
    }
    const bool removed_meanwhile = !created && nt::is_absent(status);
    if (!(is_taken(status) || removed_meanwhile) || GetTickCount64() >= deadline) break;
    Sleep(pause);
  }
  if (is_taken(status)) throw TerminalBusy(terminal.path());
  // A folder of that name is no lock of this program's.
  if (status == nt::FILE_IS_A_DIRECTORY) throw lock_file_refused(file);
  // Access denied keeps its own error (a portable terminal below Program Files without
  // administrator rights), so the caller can say how to get them.
  if (status < 0) throw FsError(file, nt::error_of(status));

  if (!created) {
    // One left by a killed run, and held now, so no live run has it: obeyed only when it is
    // a small plain file of one link of this account; another account's is named.
    if (!is_plain_single_file(lock.get())) throw lock_file_refused(file);
    if (!nt::owned_by_us(lock.get())) throw foreign(file, lock.get());
    killed_run_token_ = token_in_lock_file(read_all(lock.get(), file));
  }
  created_ = created;
  handle_ = reinterpret_cast<std::intptr_t>(lock.release());
}

void TerminalLock::take_over(std::string_view token) {
  const HANDLE lock = reinterpret_cast<HANDLE>(handle_);
  const fs::path file = terminal_.path() / TERMINAL_LOCK_NAME;
  // Still its own: no link made to it since (the handle itself is the file opened and checked).
  if (!is_plain_single_file(lock) || !nt::owned_by_us(lock)) throw lock_file_refused(file);
  const std::string content = lock_file_content(token);
  LARGE_INTEGER start{};
  DWORD written = 0;
  // Flushed: after a power cut the next run still finds this run's token.
  if (!SetFilePointerEx(lock, start, nullptr, FILE_BEGIN) ||
      !WriteFile(lock, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
      written != content.size() || !SetEndOfFile(lock) || !FlushFileBuffers(lock))
    throw FsError(file, last_system_error());
  if (created_ && !name_synced_) {
    terminal_.sync();
    name_synced_ = true;
  }
  taken_over_ = true;
}

void TerminalLock::let_go() noexcept {
  if (handle_ == -1) return;
  const HANDLE lock = reinterpret_cast<HANDLE>(handle_);
  if (file_goes()) {
    // Deleted as the handle closes, with no moment where another could take the file over.
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    SetFileInformationByHandle(lock, FileDispositionInfo, &dispose, sizeof dispose);
  }
  CloseHandle(lock);
  handle_ = -1;
}

bool terminal_is_busy(const fs::path& terminal_dir) {
  // Every sharing mode, reading only: this look never holds up a command for more than an
  // instant, and a holder that shares nothing makes it fail. The file is never made here.
  const fs::path file = terminal_dir / TERMINAL_LOCK_NAME;
  HANDLE look = CreateFileW(file.c_str(), GENERIC_READ, nt::SHARE_ALL, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (look == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(look);
  return false;
}

}  // namespace installer
