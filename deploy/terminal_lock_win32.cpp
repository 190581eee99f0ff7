// The Windows half of deploy/terminal_lock.h: the lock is an open handle on the lock file
// that shares nothing, so a second open fails while it lives, and the system closes it when
// the process ends, however it ends. The file is opened relative to the terminal folder's
// handle and never through a link (FILE_OPEN_REPARSE_POINT).
#include "deploy/terminal_lock.h"

#include "deploy/nt_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

using nt::Handle;
using nt::HandleFacts;

constexpr MessageText LOCK_FILE_REFUSED{
    "lock_file_refused", VORMALIN_TEXT("Message", "The lock file was not made by this program for this account: '%1'")};

const std::wstring LOCK_NAME = fs::path(TERMINAL_LOCK_NAME).native();

MessageError refused(const fs::path& file) { return MessageError(Message(LOCK_FILE_REFUSED, {Message::path(file)})); }

// Another holder has it open, or is letting go of it (deleting it as its handle closes).
bool is_taken(NTSTATUS status) { return status == nt::SHARING_VIOLATION || status == nt::DELETE_PENDING; }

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
  // No sharing: while this handle lives every other open fails. A status look holds the file
  // for an instant; a command holds it for as long as it works: wait a little.
  Handle lock;
  ULONG_PTR outcome = 0;
  NTSTATUS status = 0;
  const ULONGLONG deadline = GetTickCount64() + LOCK_PATIENCE_MS;
  for (DWORD pause = 10;; pause = std::min<DWORD>(pause * 2, 200)) {
    status = nt::open_relative(nt::folder_handle(terminal), LOCK_NAME,
                               {.access = GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL,
                                .share = 0,
                                .disposition = FILE_OPEN_IF,
                                .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT,
                                .attributes = FILE_ATTRIBUTE_HIDDEN},
                               lock, &outcome);
    if (!is_taken(status) || GetTickCount64() >= deadline) break;
    Sleep(pause);
  }
  if (is_taken(status)) throw TerminalBusy(terminal.path());
  // A folder of that name is no lock of this program's.
  if (status == nt::FILE_IS_A_DIRECTORY) throw refused(file);
  // Access denied keeps its own error (a portable terminal below Program Files without
  // administrator rights), so the caller can say how to get them.
  if (status < 0) throw FsError(file, nt::error_of(status));

  if (outcome != FILE_CREATED) {
    // One left by a killed run: obeyed only when it is a small plain file of this account.
    HandleFacts facts;
    if (!nt::facts_of(lock.get(), facts)) throw FsError(file, last_system_error());
    if (facts.attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY) ||
        GetFileType(lock.get()) != FILE_TYPE_DISK || !nt::owned_by_us(lock.get()) || facts.identity.size > LOCK_FILE_CAP)
      throw refused(file);
    killed_run_token_ = token_in_lock_file(read_all(lock.get(), file));
  }
  handle_ = reinterpret_cast<std::intptr_t>(lock.release());
}

void TerminalLock::take_over(std::string_view token) {
  const HANDLE lock = reinterpret_cast<HANDLE>(handle_);
  const std::string content = lock_file_content(token);
  LARGE_INTEGER start{};
  DWORD written = 0;
  // Flushed: after a power cut the next run still finds this run's token.
  if (!SetFilePointerEx(lock, start, nullptr, FILE_BEGIN) ||
      !WriteFile(lock, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
      written != content.size() || !SetEndOfFile(lock) || !FlushFileBuffers(lock))
    throw FsError(terminal_.path() / TERMINAL_LOCK_NAME, last_system_error());
  taken_over_ = true;
}

TerminalLock::~TerminalLock() {
  const HANDLE lock = reinterpret_cast<HANDLE>(handle_);
  // A lock file still holding a killed run's token keeps it for the next run.
  const bool holds_other_token = !taken_over_ && !killed_run_token_.empty();
  if (!keep_file_ && !holds_other_token) {
    // Deleted as the handle closes, with no moment where another could take the file over.
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    SetFileInformationByHandle(lock, FileDispositionInfo, &dispose, sizeof dispose);
  }
  CloseHandle(lock);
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
