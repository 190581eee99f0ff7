#include "base/fs_error.h"

#include <cerrno>

#include "base/text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace installer {

std::string describe(std::error_code code) {
#ifdef _WIN32
  // Codes made from std::errc belong to the generic category and skip this block, as their values
  // are not Windows error numbers.
  if (code.category() == std::system_category()) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length != 0 && buffer != nullptr) {
      std::wstring text(buffer, length);
      // FormatMessageW allocated the buffer, so it is released once the text has been copied.
      LocalFree(buffer);
      // System texts end with a full stop and a line break, which would otherwise stand before the
      // ": '<path>'" of the templates.
      while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                               text.back() == L'.'))
        text.pop_back();
      return path_to_utf8(std::filesystem::path(text));
    }
  }
#endif
  // Also reached on Windows when the system has no text for the code.
  return code.message();
}

std::string describe(const std::filesystem::path& path, std::error_code code) {
  return describe(code) + ": '" + path_to_utf8(path) + "'";
}

FsError::FsError(const std::filesystem::path& path, std::error_code code)
    : std::runtime_error(describe(path, code)), path_(path), code_(code) {}

FsError::FsError(const std::filesystem::path& path, std::error_code code, const std::string& note)
    : std::runtime_error(describe(path, code) + " (" + note + ")"), path_(path), code_(code) {}

std::error_code last_system_error() {
#ifdef _WIN32
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
#else
  // errno values match std::errc in the generic category, which lets kind_of compare them by name.
  return std::error_code(errno, std::generic_category());
#endif
}

void throw_if_failed(const std::filesystem::path& path, std::error_code code) {
  if (code) throw FsError(path, code);
}

}  // namespace installer
