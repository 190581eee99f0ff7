/*
 * Runs hold_file.exe, found beside the test program, as a second process that opens the file, and
 * polls for its marker to learn when the hold has begun. The process handle kept in info_ then
 * serves both wait() and the destructor, which ends the hold early.
 */
#include "support/held_file.h"

#include <string>

namespace fs = std::filesystem;

namespace installer::test {

HeldFile::HeldFile(const fs::path& file, int milliseconds, Sharing sharing, const fs::path& marker) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const fs::path helper = fs::path(self).parent_path() / L"hold_file.exe";
  std::wstring command = L"\"" + helper.wstring() + L"\" \"" + file.wstring() + L"\" " + std::to_wstring(milliseconds) +
                         (sharing == nothing ? L" none" : L" read-write") + L" \"" + marker.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
  // The wait on the process doubles as the 10 ms pause, for about 20 s at most. The marker must
  // not exist beforehand: a leftover one would report the hold at once.
  for (int waited = 0; started_ && waited < 20000; waited += 10) {
    if (GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES) {
      holding_ = true;
      break;
    }
    if (WaitForSingleObject(info_.hProcess, 10) == WAIT_OBJECT_0) break;  // it could not open the file
  }
}

HeldFile::~HeldFile() {
  if (!started_) return;
  TerminateProcess(info_.hProcess, 0);
  // TerminateProcess returns before the process is gone; after this wait its handle on the file is
  // closed.
  WaitForSingleObject(info_.hProcess, INFINITE);
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
}

void HeldFile::wait() const {
  if (started_) WaitForSingleObject(info_.hProcess, INFINITE);
}

}  // namespace installer::test
