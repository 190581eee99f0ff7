#pragma once
// One running copy of the program at a time per terminal. The lock is held by the operating
// system on a small file in the terminal data folder (flock on POSIX, an open handle without
// sharing on Windows), so it dies with the process that holds it, however that ends. The
// file is deleted when the lock is released in order; one left behind tells the next run that
// a run was killed there.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace installer {

// The lock file's name in the terminal data folder.
inline constexpr const char* TERMINAL_LOCK_NAME = ".vormalin-install.lock";

// Thrown when another running copy of the program holds the terminal.
class TerminalBusy : public std::runtime_error {
 public:
  explicit TerminalBusy(const std::filesystem::path& terminal_dir);
};

// Holds the terminal's lock from construction to destruction; the lock file goes with it.
// Takes nothing when the terminal data folder does not exist (there is nothing to guard).
// Throws TerminalBusy when another process holds the lock, FsError when the lock file cannot
// be made.
class TerminalLock {
 public:
  explicit TerminalLock(const std::filesystem::path& terminal_dir);
  ~TerminalLock();
  TerminalLock(const TerminalLock&) = delete;
  TerminalLock& operator=(const TerminalLock&) = delete;

 private:
  std::filesystem::path file_;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// True when another running copy of the program holds the terminal's lock now. Asked without
// making or keeping anything: the lock file is opened only when it is there (never created),
// tried without waiting (POSIX: a shared flock; Windows: an open without sharing) and let go
// at once. A lock file left by a killed run is no longer held: not busy. For a dry run.
bool terminal_is_busy(const std::filesystem::path& terminal_dir);

// True when a process with this id is running (a process whose state cannot be asked counts
// as running).
bool is_process_running(unsigned long process_id);

}  // namespace installer
