#!/usr/bin/python3
"""Checks the shape of VormalinManager.exe without running it: a GUI-subsystem program (no
console window) that needs no DLL beyond those of Windows itself and imports directly only
the DLLs Windows never looks for beside the program (KnownDLLs; every other one is
delay-loaded from the system folder), with the manifest, the version information and the
icon it ships with.
Usage: exe_checks.py PROGRAM.exe VERSION
       exe_checks.py --searchable-dlls PROGRAM.exe   (the DLLs of Windows, not KnownDLLs, that
       the program names: those a DLL planted beside it could stand in for)"""
import re
import struct
import sys

# DLLs every Windows installation has; anything else would have to lie beside the program.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d9.dll",
    "d3d11.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
    "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll",
    "ws2_32.dll", "wtsapi32.dll", "mpr.dll", "bcrypt.dll", "shcore.dll", "comctl32.dll",
    "crypt32.dll", "secur32.dll", "iphlpapi.dll", "ntdll.dll", "rpcrt4.dll", "wininet.dll",
    "rstrtmgr.dll",  # the Restart Manager (since Vista): who holds a busy file
}


# The DLLs Windows maps from the system folder whatever the search order says (the KnownDLLs
# of Windows 10 and 11, and ntdll.dll, which every process has): a copy beside the program is
# never loaded in their place.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll", "gdi32.dll",
    "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll", "normaliz.dll",
    "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll", "setupapi.dll",
    "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "wldap32.dll", "ws2_32.dll", "ntdll.dll",
}


def utf16(text: str) -> bytes:
    return text.encode("utf-16-le")


def imported_dlls(image: bytes) -> list[str]:
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("exe checks: not a PE image")
    sections_count = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x20B:
        raise SystemExit("exe checks: not a 64-bit image")
    sections = []
    for index in range(sections_count):
        base = optional + optional_size + 40 * index
        virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from("<IIII", image, base + 8)
        sections.append((virtual_address, max(virtual_size, raw_size), raw_offset))

    def offset(rva: int) -> int:
        for address, size, raw in sections:
            if address <= rva < address + size:
                return rva - address + raw
        raise SystemExit(f"exe checks: address {rva:#x} outside every section")

    import_rva = struct.unpack_from("<I", image, optional + 112 + 8)[0]  # data directory 1
    names = []
    entry = offset(import_rva)
    while True:
        name_rva = struct.unpack_from("<I", image, entry + 12)[0]
        if name_rva == 0:
            return names
        start = offset(name_rva)
        names.append(image[start:image.index(b"\0", start)].decode("ascii"))
        entry += 20


def searchable_dlls(image: bytes) -> list[str]:
    """The DLLs of Windows outside KnownDLLs whose names the program holds, in ASCII (import
    tables, delay imports) or UTF-16 (names Qt loads at run time)."""
    lowered = image.lower()
    return sorted(name for name in SYSTEM_DLLS - KNOWN_DLLS
                  if name.encode("ascii") in lowered or utf16(name) in lowered)


def main() -> int:
    if sys.argv[1] == "--searchable-dlls":
        print("\n".join(searchable_dlls(open(sys.argv[2], "rb").read())))
        return 0
    path, version = sys.argv[1], sys.argv[2]
    image = open(path, "rb").read()
    failures = []

    pe = struct.unpack_from("<I", image, 0x3C)[0]
    subsystem = struct.unpack_from("<H", image, pe + 24 + 68)[0]
    if subsystem != 2:
        failures.append(f"subsystem {subsystem}, expected 2 (Windows GUI: no console window)")

    # api-ms-win-* names are API sets, resolved by Windows itself (8 and later).
    imports = [name for name in imported_dlls(image) if not name.lower().startswith("api-ms-win-")]
    foreign = [name for name in imports if name.lower() not in SYSTEM_DLLS]
    if foreign:
        failures.append(f"needs DLLs that Windows does not have: {', '.join(foreign)}")
    searched = [name for name in imports if name.lower() in SYSTEM_DLLS - KNOWN_DLLS]
    if searched:
        failures.append(f"imports DLLs that Windows looks for beside the program first (delay-load them in "
                        f"app/windows/system_dlls.cmake): {', '.join(searched)}")

    for needle in (b'level="asInvoker"', b">PerMonitorV2<", b">true</longPathAware>"):
        if needle not in image:
            failures.append(f"manifest lacks {needle.decode()}")

    # Version strings: UTF-16 key, its terminator, padding to four bytes, then the value.
    for key, value in (("CompanyName", "Vormalin"), ("ProductName", "Vormalin Manager"),
                       ("ProductVersion", version), ("FileVersion", version)):
        pattern = re.escape(utf16(key + "\0")) + b"(\0\0)?" + re.escape(utf16(value + "\0"))
        if not re.search(pattern, image):
            failures.append(f"version information lacks {key} = {value!r}")

    # Resource names are stored in capitals, UTF-16, after their length.
    if struct.pack("<H", 9) + utf16("IDI_ICON1") not in image:
        failures.append("no icon resource named IDI_ICON1")

    for failure in failures:
        print(f"exe checks: FAILED: {failure}", file=sys.stderr)
    if not failures:
        print(f"exe checks: passed ({path}: GUI subsystem, system DLLs only, direct imports KnownDLLs only, "
              f"manifest, version {version}, icon)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
