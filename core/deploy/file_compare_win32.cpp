// The Windows half of deploy/file_compare.h.
#include "deploy/file_compare.h"

#include <windows.h>

#include <cstring>

#include "deploy/compare_buffers.h"
#include "deploy/terminal_folder_win32.h"

namespace installer {

namespace {

using nt::Handle;

// The target itself, relative to its folder's handle (a link is opened as the link), asking
// that reading it leave its last-access time as it is; that needs the right to write
// attributes, so without it the file is opened for reading alone.
Handle open_target(const TerminalFolder& folder, const std::filesystem::path& name) {
  const HANDLE at = nt::folder_handle(folder);
  constexpr ULONG OPTIONS = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT | FILE_SEQUENTIAL_ONLY;
  Handle handle;
  if (nt::open_relative(at, name.native(), {.access = GENERIC_READ | FILE_WRITE_ATTRIBUTES, .options = OPTIONS}, handle) >=
      0) {
    FILETIME keep{0xFFFFFFFF, 0xFFFFFFFF};  // "do not update the last-access time through this handle"
    SetFileTime(handle.get(), nullptr, &keep, nullptr);
    return handle;
  }
  nt::open_relative(at, name.native(), {.access = GENERIC_READ, .options = OPTIONS}, handle);
  return handle;
}

// Reads up to `size` bytes, fewer only at the end of the file; -1 on a failure.
long long read_full(HANDLE handle, char* buffer, DWORD size) {
  DWORD done = 0;
  while (done < size) {
    DWORD got = 0;
    if (!ReadFile(handle, buffer + done, size - done, &got, nullptr)) return -1;
    if (got == 0) break;
    done += got;
  }
  return done;
}

// How often the bytes compared are told.
constexpr std::uint64_t REPORT_EVERY = std::uint64_t{1} << 20;

bool same_bytes(HANDLE a, HANDLE b, const CompareProgress& compared) {
  constexpr DWORD CHUNK = static_cast<DWORD>(COMPARE_CHUNK);
  const auto [left, right] = compare_buffers();
  std::uint64_t done = 0;
  for (;;) {
    const long long got_left = read_full(a, left, CHUNK);
    const long long got_right = read_full(b, right, CHUNK);
    if (got_left < 0 || got_right != got_left) return false;
    if (got_left == 0) {
      if (compared) compared(done);
      return true;
    }
    if (std::memcmp(left, right, static_cast<std::size_t>(got_left)) != 0) return false;
    done += static_cast<std::uint64_t>(got_left);
    if (compared && done % REPORT_EVERY < static_cast<std::uint64_t>(got_left)) compared(done);
  }
}

}  // namespace

bool is_same_copy(const std::filesystem::path& source, const TerminalFolder& folder, const std::filesystem::path& name,
                  const CompareProgress& compared) {
  const Handle from(CreateFileW(source.c_str(), GENERIC_READ, nt::SHARE_ALL, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  const Handle to(open_target(folder, name));
  if (!from || !to) return false;
  BY_HANDLE_FILE_INFORMATION kit{};
  BY_HANDLE_FILE_INFORMATION held{};
  if (!GetFileInformationByHandle(from.get(), &kit) || !GetFileInformationByHandle(to.get(), &held)) return false;
  constexpr DWORD NOT_A_FILE = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  if ((kit.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (held.dwFileAttributes & NOT_A_FILE)) return false;
  if (held.nFileSizeHigh != kit.nFileSizeHigh || held.nFileSizeLow != kit.nFileSizeLow) return false;
  if ((held.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != (kit.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) return false;
  if (held.ftLastWriteTime.dwHighDateTime != kit.ftLastWriteTime.dwHighDateTime ||
      held.ftLastWriteTime.dwLowDateTime != kit.ftLastWriteTime.dwLowDateTime)
    return false;
  return same_bytes(from.get(), to.get(), compared);
}

bool is_kit_file_itself(const std::filesystem::path& source, const TerminalFolder& folder,
                        const std::filesystem::path& name) {
  Handle target;
  if (nt::open_relative(nt::folder_handle(folder), name.native(),
                        {.access = FILE_READ_ATTRIBUTES, .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                        target) < 0)
    return false;
  const Handle kit(CreateFileW(source.c_str(), FILE_READ_ATTRIBUTES, nt::SHARE_ALL, nullptr, OPEN_EXISTING, 0, nullptr));
  nt::HandleFacts held;
  nt::HandleFacts own;
  if (!kit || !nt::facts_of(target.get(), held) || !nt::facts_of(kit.get(), own)) return false;
  if (nt::is_link(held) || (held.attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // The same 128-bit file id on the same volume.
  BY_HANDLE_FILE_INFORMATION held_volume{};
  BY_HANDLE_FILE_INFORMATION own_volume{};
  if (!GetFileInformationByHandle(target.get(), &held_volume) || !GetFileInformationByHandle(kit.get(), &own_volume))
    return false;
  return held_volume.dwVolumeSerialNumber == own_volume.dwVolumeSerialNumber &&
         held.identity.file == own.identity.file && held.identity.file_high == own.identity.file_high;
}

}  // namespace installer
