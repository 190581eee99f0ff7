// The Windows half of deploy/file_compare.h.
#include "deploy/file_compare.h"

#include <windows.h>

#include <array>
#include <cstring>

namespace installer {

namespace {

// Closes its handle when it goes.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(HANDLE handle) : handle_(handle) {}
  ~ReadOnlyFile() {
    if (is_open()) CloseHandle(handle_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The target itself (a link is opened as the link), asking that reading it leave its
// last-access time as it is; that needs the right to write attributes, so without it the
// file is opened for reading alone.
HANDLE open_target(const std::filesystem::path& target) {
  const DWORD flags = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN;
  HANDLE handle =
      CreateFileW(target.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, SHARE_ALL, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    FILETIME keep{0xFFFFFFFF, 0xFFFFFFFF};  // "do not update the last-access time through this handle"
    SetFileTime(handle, nullptr, &keep, nullptr);
    return handle;
  }
  return CreateFileW(target.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING, flags, nullptr);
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

bool same_bytes(HANDLE a, HANDLE b, const BytesCompared& compared) {
  constexpr DWORD CHUNK = DWORD{1} << 16;
  static thread_local std::array<char, CHUNK> left;
  static thread_local std::array<char, CHUNK> right;
  std::uint64_t done = 0;
  for (;;) {
    const long long got_left = read_full(a, left.data(), CHUNK);
    const long long got_right = read_full(b, right.data(), CHUNK);
    if (got_left < 0 || got_right != got_left) return false;
    if (got_left == 0) {
      if (compared) compared(done);
      return true;
    }
    if (std::memcmp(left.data(), right.data(), static_cast<std::size_t>(got_left)) != 0) return false;
    done += static_cast<std::uint64_t>(got_left);
    if (compared && done % REPORT_EVERY < static_cast<std::uint64_t>(got_left)) compared(done);
  }
}

}  // namespace

bool is_same_copy(const std::filesystem::path& source, const std::filesystem::path& target,
                  const BytesCompared& compared) {
  const ReadOnlyFile from(CreateFileW(source.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  const ReadOnlyFile to(open_target(target));
  if (!from.is_open() || !to.is_open()) return false;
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

}  // namespace installer
