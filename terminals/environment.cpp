#include "terminals/environment.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace installer {

namespace {

#ifdef _WIN32
// Variable names are ASCII, so widening them byte by byte is exact.
std::wstring widen_ascii(const char* text) {
  std::wstring wide;
  for (; *text != '\0'; ++text) wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return wide;
}

// Wide text to UTF-8, never through the ANSI code page.
std::string wide_to_utf8(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return std::string();
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}
#endif

}  // namespace

std::optional<std::string> read_environment_variable(const char* name) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(widen_ascii(name).c_str());
  if (value == nullptr) return std::nullopt;
  return wide_to_utf8(value);
#else
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
#endif
}

ScanEnvironment ScanEnvironment::from_process() {
  ScanEnvironment environment;
  environment.appdata = read_environment_variable("APPDATA");
#ifdef _WIN32
  environment.program_files = read_environment_variable("ProgramFiles");
  environment.program_files_x86 = read_environment_variable("ProgramFiles(x86)");
  environment.user_profile = read_environment_variable("USERPROFILE");
  environment.system_drive = read_environment_variable("SystemDrive");
  environment.running_terminal_folders = installer::running_terminal_folders();
#else
  // The Wine prefixes stand in for APPDATA only where it is unset.
  if (!environment.appdata) {
    environment.home = read_environment_variable("HOME");
    environment.wineprefix = read_environment_variable("WINEPREFIX");
  }
#endif
  return environment;
}

}  // namespace installer
