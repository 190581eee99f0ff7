// Test helper (Windows): holds a file open the way another program would, then lets go.
// Usage: hold_file FILE MILLISECONDS none|read-write READY_MARKER
// "none" shares nothing; "read-write" lets others read and write but not delete or rename
// (no FILE_SHARE_DELETE), as a virus scanner or MetaTrader holds a file. The marker file is
// created once the file is held.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return 2;
  const DWORD share = std::wcscmp(argv[3], L"none") == 0 ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE held = CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
  if (held == INVALID_HANDLE_VALUE) return 3;
  HANDLE marker = CreateFileW(argv[4], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (marker == INVALID_HANDLE_VALUE) return 4;
  CloseHandle(marker);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
  CloseHandle(held);
  return 0;
}
