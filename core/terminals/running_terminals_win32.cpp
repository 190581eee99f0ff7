// The folders of the running terminal64.exe processes: a process snapshot, and the image path
// of each such process that this user may query (PROCESS_QUERY_LIMITED_INFORMATION needs no
// extra rights for the user's own processes).

#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "terminals/environment.h"

namespace installer {

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

bool is_terminal_image(const wchar_t* name) { return _wcsicmp(name, L"terminal64.exe") == 0; }

// The folder of the process's executable, or nothing when it cannot be asked.
std::wstring image_folder(DWORD process_id) {
  Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process) return {};
  std::wstring image(32768, L'\0');
  DWORD length = static_cast<DWORD>(image.size());
  if (!QueryFullProcessImageNameW(process.get(), 0, image.data(), &length)) return {};
  image.resize(length);
  const std::size_t separator = image.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : image.substr(0, separator);
}

}  // namespace

std::vector<std::string> running_terminal_folders() {
  std::vector<std::string> folders;
  Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) {
    snapshot.release();
    return folders;
  }
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    if (!is_terminal_image(entry.szExeFile)) continue;
    if (std::wstring folder = image_folder(entry.th32ProcessID); !folder.empty())
      folders.push_back(path_to_utf8(std::filesystem::path(folder)));
  }
  return folders;
}

}  // namespace installer
