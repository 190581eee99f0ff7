#include "base/environment_variable.h"

#include <windows.h>

#include <filesystem>

#include "base/text.h"

namespace installer {

namespace {

// Variable names are ASCII, so widening them byte by byte is exact.
std::wstring widen_ascii(const char* text) {
  std::wstring wide;
  for (; *text != '\0'; ++text) wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return wide;
}

}  // namespace

std::optional<std::string> read_environment_variable(const char* name) {
  const std::wstring wide_name = widen_ascii(name);
  std::wstring value(256, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {  // it fitted: `length` characters without the terminating zero
      value.resize(length);
      return path_to_utf8(std::filesystem::path(value));
    }
    value.resize(length);  // too small: `length` is the size needed, the zero included
  }
}

}  // namespace installer
