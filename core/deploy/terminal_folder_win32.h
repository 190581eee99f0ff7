#pragma once
// Windows: what deploy/'s own Windows code asks of a TerminalFolder beyond base/nt_file.h.

#include <windows.h>

#include "base/nt_file.h"
#include "deploy/terminal_folder.h"

namespace installer::nt {

// The handle a TerminalFolder holds.
inline HANDLE folder_handle(const TerminalFolder& folder) { return reinterpret_cast<HANDLE>(folder.native_handle()); }

}  // namespace installer::nt
