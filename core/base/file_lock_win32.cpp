// The Windows half of base/file_lock.h.
#include "base/file_lock.h"

#include <windows.h>

#include <thread>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

FileLock::FileLock(const fs::path& lock_file, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // No sharing: a second open fails while this handle lives, and the system closes it when
    // the process ends, however it ends.
    HANDLE handle = CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(handle);
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION) throw FsError(lock_file, std::error_code(static_cast<int>(error), std::system_category()));
    if (std::chrono::steady_clock::now() >= give_up)
      throw FsError(lock_file, std::make_error_code(std::errc::device_or_resource_busy));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

FileLock::~FileLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace installer
