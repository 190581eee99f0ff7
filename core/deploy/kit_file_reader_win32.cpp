#include "deploy/kit_file_reader.h"

#include <windows.h>

#include <memory>
#include <system_error>
#include <utility>

#include "base/fs_error.h"

namespace installer {

namespace {

constexpr DWORD CHUNK = 1 << 20;

HANDLE handle_of(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

OpenKitFile::OpenKitFile(const std::filesystem::path& path) : path_(path) {
  const auto failure = [&](DWORD error) {
    return FsError(path, std::error_code(static_cast<int>(error), std::system_category()));
  };
  // Shared for reading only: no writer and no delete or rename while it is open.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw failure(GetLastError());
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    throw failure(ERROR_INVALID_FUNCTION);
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  size_ = (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
}

OpenKitFile::~OpenKitFile() {
  if (handle_ != -1) CloseHandle(handle_of(handle_));
}

void OpenKitFile::read(const std::function<void(std::string_view)>& chunk) const {
  const std::unique_ptr<char[]> buffer(new char[CHUNK]);
  std::uint64_t offset = 0;
  for (;;) {
    // A positioned read: the offset in the OVERLAPPED of a synchronous handle.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (!ReadFile(handle_of(handle_), buffer.get(), CHUNK, &got, &at)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF) return;
      throw FsError(path_, std::error_code(static_cast<int>(error), std::system_category()));
    }
    if (got == 0) return;
    chunk(std::string_view(buffer.get(), got));
    offset += got;
  }
}

bool OpenKitFile::unchanged() const { return true; }  // nobody can open it for writing meanwhile

}  // namespace installer
