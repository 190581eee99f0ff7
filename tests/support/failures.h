#pragma once
// Catching the core's failures in tests.

#include <optional>
#include <system_error>

#include "base/fs_error.h"

namespace installer::test {

// True on Windows (support/platform_win32.cpp).
bool on_windows();

// The error the platform reports: the Windows system error `windows` (winerror.h) on
// Windows, `posix` elsewhere.
inline std::error_code platform_error(std::errc posix, int windows) {
  return on_windows() ? std::error_code(windows, std::system_category()) : std::make_error_code(posix);
}

// The FsError that `action` throws, or nothing when it succeeds.
template <typename Action>
std::optional<FsError> fs_error_of(Action&& action) {
  try {
    action();
  } catch (const FsError& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace installer::test
