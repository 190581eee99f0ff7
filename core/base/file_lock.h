#pragma once
// An exclusive lock that the operating system holds on a small file beside a shared file
// (flock on POSIX, a handle opened without sharing on Windows), around a read-modify-write of
// that file by several running copies of the program. The system lets go when the process
// ends, however it ends, so a killed copy never leaves it held. The lock file stays: taking
// it away would open a moment where two copies lock two different files.

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace installer {

class FileLock {
 public:
  // Takes the lock on `lock_file` (made when absent), waiting up to `patience` while another
  // process holds it. Throws FsError when the file cannot be made or opened, and when the
  // other holder keeps it longer (code: device or resource busy).
  explicit FileLock(const std::filesystem::path& lock_file,
                    std::chrono::milliseconds patience = std::chrono::seconds(5));
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  std::intptr_t handle_ = -1;  // the open lock file: a descriptor on POSIX, a HANDLE on Windows
};

}  // namespace installer
