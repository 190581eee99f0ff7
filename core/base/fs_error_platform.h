#pragma once
// What base/fs_error.cpp asks of its platform half (fs_error_posix.cpp, fs_error_win32.cpp).

#include <optional>
#include <string>
#include <system_error>

namespace installer {

// True when `code` is the Windows system error `value` (winerror.h); never on POSIX.
bool is_windows_error(std::error_code code, int value);

// The system's own wording of `code` where it has one of its own (Windows' FormatMessage,
// without the closing full stop); nothing where the standard library's wording is the one.
std::optional<std::string> system_description(std::error_code code);

}  // namespace installer
