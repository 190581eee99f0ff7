#include "deploy/kit_file_reader.h"

#include <windows.h>

#include <memory>
#include <system_error>

#include "base/fs_error.h"

namespace installer {

void read_kit_file(const std::filesystem::path& path, const std::function<void(std::string_view)>& chunk) {
  const auto failure = [&](DWORD error) {
    return FsError(path, std::error_code(static_cast<int>(error), std::system_category()));
  };
  // Shared for reading only: no writer and no delete or rename while it is read.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw failure(GetLastError());
  const std::unique_ptr<void, decltype(&CloseHandle)> closer(file, &CloseHandle);
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw failure(ERROR_INVALID_FUNCTION);
  const std::unique_ptr<char[]> buffer(new char[1 << 20]);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer.get(), 1 << 20, &got, nullptr)) throw failure(GetLastError());
    if (got == 0) return;
    chunk(std::string_view(buffer.get(), got));
  }
}

}  // namespace installer
