// Windows: the program loads DLLs from the system folder only, never from its own folder or
// the working folder. A copy started from Downloads as administrator must not load a
// version.dll (or any DLL Windows does not keep in its KnownDLLs) that someone put beside it.
// The exe imports only KnownDLLs directly; every other DLL it needs is delay-loaded
// (app/windows/system_dlls.cmake), so it is loaded by name only after this has run.
#include <windows.h>

namespace {

// Priority 101 runs before every other static initializer of the program and of the static
// Qt (default priority), and so before main and any Qt or delay-loaded call.
__attribute__((constructor(101))) void load_dlls_from_the_system_folder_only() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Also out of the legacy search order, should a call name its own search flags.
  SetDllDirectoryW(L"");
}

}  // namespace
