#include "deploy/busy_file.h"

#include <restartmanager.h>

#include <cwctype>
#include <string>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText IN_USE_BY_ANOTHER{"in_use_by_another_program", VORMALIN_TEXT("Message", "in use by another program")};
constexpr MessageText IN_USE_BY_METATRADER{"in_use_by_metatrader",
                                           VORMALIN_TEXT("Message", "in use by %1: close MetaTrader 5 and try again")};
constexpr MessageText IN_USE_BY{"in_use_by", VORMALIN_TEXT("Message", "in use by %1")};

// The file name of a running process's executable; empty when it cannot be asked.
std::wstring executable_of(DWORD process_id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return {};
  wchar_t buffer[MAX_PATH * 2];
  DWORD length = static_cast<DWORD>(std::size(buffer));
  const BOOL read = QueryFullProcessImageNameW(process, 0, buffer, &length);
  CloseHandle(process);
  if (!read) return {};
  return fs::path(std::wstring(buffer, length)).filename().wstring();
}

bool is_metatrader(std::wstring program) {
  for (wchar_t& c : program) c = static_cast<wchar_t>(std::towlower(c));
  return program == L"terminal64.exe" || program == L"terminal.exe" || program == L"metaeditor64.exe";
}

}  // namespace

std::wstring program_holding(const std::vector<fs::path>& files) {
  DWORD session = 0;
  wchar_t key[CCH_RM_SESSION_KEY + 1] = {};
  if (RmStartSession(&session, 0, key) != ERROR_SUCCESS) return {};
  std::wstring program;
  std::vector<std::wstring> names;
  for (const fs::path& file : files) names.push_back(fs::absolute(file).wstring());
  std::vector<LPCWSTR> pointers;
  for (const std::wstring& name : names) pointers.push_back(name.c_str());
  if (RmRegisterResources(session, static_cast<UINT>(pointers.size()), pointers.data(), 0, nullptr, 0, nullptr) ==
      ERROR_SUCCESS) {
    UINT needed = 0;
    UINT count = 0;
    DWORD reasons = 0;
    std::vector<RM_PROCESS_INFO> processes;
    DWORD result = RmGetList(session, &needed, &count, nullptr, &reasons);
    if (result == ERROR_MORE_DATA && needed > 0) {
      processes.resize(needed);
      count = needed;
      result = RmGetList(session, &needed, &count, processes.data(), &reasons);
    }
    if (result == ERROR_SUCCESS) {
      for (UINT i = 0; i < count && program.empty(); ++i) {
        if (processes[i].Process.dwProcessId == GetCurrentProcessId()) continue;
        program = executable_of(processes[i].Process.dwProcessId);
        if (program.empty()) program = processes[i].strAppName;
      }
    }
  }
  RmEndSession(session);
  return program;
}

FsError busy_file_error(const fs::path& path, std::error_code code, const std::vector<fs::path>& asked) {
  const std::wstring program = program_holding(asked.empty() ? std::vector<fs::path>{path} : asked);
  const bool sharing = code.value() == ERROR_SHARING_VIOLATION || code.value() == ERROR_LOCK_VIOLATION;
  if (program.empty() && !sharing) return FsError(path, code);
  if (program.empty()) return FsError(path, code, file_busy_message(path, code, Message(IN_USE_BY_ANOTHER)));
  const Message name = Message::text(path_to_utf8(fs::path(program)));
  if (is_metatrader(program))
    return FsError(path, code, file_busy_message(path, code, Message(IN_USE_BY_METATRADER, {name})));
  return FsError(path, code, file_busy_message(path, code, Message(IN_USE_BY, {name})));
}

}  // namespace installer
