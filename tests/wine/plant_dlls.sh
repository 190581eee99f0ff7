#!/usr/bin/env bash
# Puts a stand-in of every Windows DLL that PROGRAM.exe names and Windows would look for
# beside the program first (see exe_checks.py --searchable-dlls) into FOLDER, as someone
# planting a version.dll in Downloads would: each exports the real DLL's functions (as stubs)
# and, when loaded, writes "<its own path>.loaded". Prints the WINEDLLOVERRIDES entry that has
# Wine prefer such a DLL to its own ("version,dwmapi=n,b"); run the program with it and then
# check_planted_dlls FOLDER.
# Usage: plant_dlls.sh PROGRAM.exe FOLDER
set -euo pipefail
program="$1"
folder="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mingw_lib=/usr/x86_64-w64-mingw32/lib
work="$(mktemp -d /tmp/installer-planted.XXXXXX)"
trap 'rm -rf "$work"' EXIT

cat >"$work/planted.c" <<'C'
#include <windows.h>
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    WCHAR marker[MAX_PATH + 16];
    DWORD length = GetModuleFileNameW(self, marker, MAX_PATH);
    lstrcpyW(marker + length, L".loaded");
    HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  return TRUE;
}
__declspec(dllexport) INT_PTR planted_stub(void) { return 0; }
C

names=()
for dll in $( (echo version.dll; python3 "$here/exe_checks.py" --searchable-dlls "$program") | sort -u); do
  base="${dll%.dll}"
  [[ -f "$mingw_lib/lib$base.a" ]] || continue
  {
    echo "LIBRARY $dll"
    echo "EXPORTS"
    x86_64-w64-mingw32-nm --defined-only "$mingw_lib/lib$base.a" |
      sed -n 's/^[0-9a-fA-F]* T \([A-Za-z][A-Za-z0-9_@]*\)$/\1=planted_stub/p' | sort -u
  } >"$work/$base.def"
  x86_64-w64-mingw32-gcc -shared -O1 -o "$folder/$dll" "$work/planted.c" "$work/$base.def"
  names+=("$base")
done
(IFS=,; echo "${names[*]}=n,b")
