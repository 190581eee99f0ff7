// Windows: the command line as wide text, never through the ANSI code page.
#include "base/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include <exception>
#include <filesystem>

#include "base/text.h"

namespace installer {

namespace {

// One argument as UTF-8. Text with a lone surrogate has no UTF-8 form; it stands as U+FFFD,
// which names no option and no file, so the command line refuses it.
std::string utf8_argument(const wchar_t* wide) {
  try {
    return path_to_utf8(std::filesystem::path(wide));
  } catch (const std::exception&) {
    return "\xEF\xBF\xBD";
  }
}

}  // namespace

std::vector<std::string> program_arguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(utf8_argument(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace installer
