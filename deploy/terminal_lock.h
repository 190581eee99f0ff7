#pragma once
// One running copy of the program at a time per terminal. The lock is held by the operating
// system on a small file in the terminal data folder (flock on POSIX, an open handle without
// sharing on Windows), so it dies with the process that holds it, however that ends. The
// file is removed when the lock is released in order; one left behind tells the next run that
// a run was killed there.
//
// The lock file also carries the run's token: every temporary file a run makes in the
// terminal carries it in its name, so a run killed before its journal was written leaves
// files the next run can prove its own, and no file the user made is ever taken for one.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/fs_error.h"
#include "deploy/terminal_folder.h"

namespace installer {

// The lock file's name in the terminal data folder.
inline constexpr const char* TERMINAL_LOCK_NAME = ".vormalin-install.lock";

// The most a lock file holds (a token and a process id).
inline constexpr std::uintmax_t LOCK_FILE_CAP = 4096;

// How long a command waits while the lock is taken, for a status look to let go (a look
// holds it for an instant; a command holds it for as long as it works).
inline constexpr int LOCK_PATIENCE_MS = 1500;

// "Busy: another copy of Vormalin Manager is working on this terminal: '<terminal>'".
Message terminal_busy_message(const std::filesystem::path& terminal_dir);

// Thrown when another running copy of the program holds the terminal.
class TerminalBusy : public MessageError {
 public:
  explicit TerminalBusy(const std::filesystem::path& terminal_dir);
};

// Holds the terminal's lock from construction to destruction; the lock file goes with it.
class TerminalLock {
 public:
  // Takes the lock of the terminal data folder open as `terminal`: opens or creates the lock
  // file (never through a link), refuses one that is not a regular file of the account
  // running the program, waits up to LOCK_PATIENCE_MS while it is taken, and reads the token
  // a killed run left in it. Throws TerminalBusy while another process holds it; FsError
  // when the file cannot be made or opened (access denied keeps its own error, so the caller
  // can say how to get the rights); MessageError when the file is refused.
  explicit TerminalLock(const TerminalFolder& terminal);
  // Lets go. The file goes too once this run's token is in it (take_over) and keep_file was
  // not asked for; otherwise it stays with the token it holds, for the next run.
  ~TerminalLock();
  TerminalLock(const TerminalLock&) = delete;
  TerminalLock& operator=(const TerminalLock&) = delete;

  // The token a killed run left in the lock file (empty when the file was new or held none).
  const std::string& token_of_killed_run() const { return killed_run_token_; }

  // Writes this run's token into the lock file, once what the killed run left is dealt
  // with: from here on a kill leaves this run's token for the next run. Throws FsError.
  void take_over(std::string_view token);

  // What the killed run left is dealt with: the file goes at the end even when no token
  // was written into it (an uninstall writes nothing).
  void killed_run_dealt_with() { killed_run_token_.clear(); }

  // Lets go at the end without removing the file: the next run then reads this run's token
  // as a killed run's and removes the temporary files this run could not.
  void keep_file() { keep_file_ = true; }

 private:
  const TerminalFolder& terminal_;
  std::intptr_t handle_ = -1;
  std::string killed_run_token_;
  bool taken_over_ = false;
  bool keep_file_ = false;
};

// Whether another running copy of the program holds the lock of `terminal_dir`, asked
// without changing anything: an absent lock file is not created, and the look holds the
// lock for an instant only (commands wait for it, see LOCK_PATIENCE_MS). Never throws.
bool terminal_is_busy(const std::filesystem::path& terminal_dir);

// What the lock-file reading and writing of both platforms share: "<token> <pid>\n".
std::string lock_file_content(std::string_view token);
// The token in a lock file's content; empty when it holds none that is well formed.
std::string token_in_lock_file(std::string_view content);

}  // namespace installer
