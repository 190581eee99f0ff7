#pragma once
// Catching the core's failures in tests.

#include <optional>

#include "base/fs_error.h"

namespace installer::test {

// True on Windows (support/platform_win32.cpp).
bool on_windows();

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
