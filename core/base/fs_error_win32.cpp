// The Windows half of base/fs_error_platform.h and of last_system_error (base/fs_error.h).
#include "base/fs_error.h"
#include "base/fs_error_platform.h"

#include <windows.h>

#include "base/text.h"

namespace installer {

bool is_windows_error(std::error_code code, int value) {
  return code.category() == std::system_category() && code.value() == value;
}

std::optional<std::string> system_description(std::error_code code) {
  if (code.category() != std::system_category()) return std::nullopt;
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return std::nullopt;
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  return path_to_utf8(std::filesystem::path(text));
}

std::error_code last_system_error() { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); }

}  // namespace installer
