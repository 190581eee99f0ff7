#pragma once
// The Windows half of base/scoped_handle.h: a HANDLE. Both null (what NtCreateFile leaves)
// and INVALID_HANDLE_VALUE (what CreateFileW gives on a failure) hold nothing.

#include <windows.h>

#include "base/scoped_handle.h"

namespace installer {

struct HandleTraits {
  using Native = HANDLE;
  static HANDLE none() { return nullptr; }
  static bool is_open(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static void close(HANDLE handle) { CloseHandle(handle); }
};

using ScopedHandle = Scoped<HandleTraits>;

}  // namespace installer
