// The Windows half of terminals/environment.h: variables read as wide text and turned into
// UTF-8, never through the ANSI code page.
#include "terminals/environment.h"

#include <windows.h>

#include <string>

namespace installer {

namespace {

// Variable names are ASCII, so widening them byte by byte is exact.
std::wstring widen_ascii(const char* text) {
  std::wstring wide;
  for (; *text != '\0'; ++text) wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return wide;
}

std::string wide_to_utf8(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return std::string();
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

}  // namespace

// From the process's own wide block (GetEnvironmentVariableW), never from the C runtime's
// copy, which may have been made from the narrow block through the ANSI code page.
std::optional<std::string> read_environment_variable(const char* name) {
  const std::wstring wide_name = widen_ascii(name);
  std::wstring value(256, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {  // it fitted: `length` characters without the terminating zero
      value.resize(length);
      return wide_to_utf8(value.c_str());
    }
    value.resize(length);  // too small: `length` is the size needed, the zero included
  }
}

ScanEnvironment ScanEnvironment::from_process() {
  ScanEnvironment environment;
  environment.appdata = read_environment_variable("APPDATA");
  environment.program_files = read_environment_variable("ProgramFiles");
  environment.program_files_x86 = read_environment_variable("ProgramFiles(x86)");
  environment.user_profile = read_environment_variable("USERPROFILE");
  environment.system_drive = read_environment_variable("SystemDrive");
  environment.running_terminal_folders = installer::running_terminal_folders();
  return environment;
}

}  // namespace installer
