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
//
// Any account may see that a terminal is busy, whoever works on it: the file is readable by
// all (mode 0644 on POSIX; on Windows it keeps the folder's inherited rights and any reader
// fails on the holder's open that shares nothing). It is written only while it is proven
// this run's own: a regular file with one link, owned by the account running the program,
// the very file opened and locked (a hard link planted at the name, or another account's
// file, is never written through).
//
// Life of a lock file, as the session uses it:
//   TerminalLock(terminal)  creates the file exclusively, empty (nothing written: a full disk
//                           does not stop an uninstall), or opens and locks the one a killed
//                           run left and reads its token;
//   take_over(token)        when staging begins: this run's token, durable in the file and the
//                           file's name durable in the terminal folder;
//   release()               at the end, before success is reported: the file removed and the
//                           removal durable. The destructor lets go without that sync (a run
//                           that fails, or whose caller syncs the whole file system after).

#include <cstdint>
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

// Thrown when another running copy of the program, of any account, holds the terminal.
class TerminalBusy : public MessageError {
 public:
  explicit TerminalBusy(const std::filesystem::path& terminal_dir);
};

// The refusals of a lock file that no running copy holds, for both platform halves:
// lock_file_refused: not a regular file of one link, or larger than LOCK_FILE_CAP;
// lock_file_of_other_account: another account's (named by `account`), left by its run;
// lock_file_of_administrator: an elevated run's (root's, Administrators'), met by a run
// that is not elevated, which is told to run once as administrator (or root) to finish it.
MessageError lock_file_refused(const std::filesystem::path& file);
MessageError lock_file_of_other_account(const std::filesystem::path& file, const std::string& account);
MessageError lock_file_of_administrator(const std::filesystem::path& file);

// Throws what taking the lock of the terminal open as `terminal` would throw there now
// (TerminalBusy, the refusals above, FsError), for the status and --check to foresee it;
// changes nothing: a lock file there is taken for an instant and kept as it is. Call it only
// when a lock file is there (without one, taking the lock cannot fail for the file).
void foresee_lock(const TerminalFolder& terminal);

// Holds the terminal's lock from construction to release (or destruction).
class TerminalLock {
 public:
  // Takes the lock of the terminal data folder open as `terminal`: creates the lock file
  // exclusively (never through a link; empty, nothing synced), or opens the one there, waits
  // up to LOCK_PATIENCE_MS while any process of any account holds it, and reads the token a
  // killed run left in it. Throws TerminalBusy while another process holds it; FsError when
  // the file cannot be made or opened (access denied keeps its own error, so the caller can
  // say how to get the rights); MessageError (the refusals above) when the file there is not
  // this account's own, leaving it as it is.
  explicit TerminalLock(const TerminalFolder& terminal);
  // Lets go as release() does, without its sync, and never throws.
  ~TerminalLock();
  TerminalLock(const TerminalLock&) = delete;
  TerminalLock& operator=(const TerminalLock&) = delete;

  // True when this run made the lock file (none was there before).
  bool made_file() const { return created_; }

  // The token a killed run left in the lock file (empty when the file was new or held none).
  const std::string& token_of_killed_run() const { return killed_run_token_; }

  // Writes this run's token into the lock file, once what the killed run left is dealt
  // with and before this run makes its first temporary file: from here on a kill or a power
  // cut leaves this run's token for the next run. The file is checked again to be this
  // run's own (one link, this account's, the file locked) before it is written; the token is
  // synced, and so is the terminal folder the first time (the file's name). Throws FsError;
  // MessageError when the file is no longer proven its own (nothing is then written).
  void take_over(std::string_view token);

  // What the killed run left is dealt with: the file goes at the end even when no token
  // was written into it (an uninstall writes nothing).
  void killed_run_dealt_with() { killed_run_token_.clear(); }

  // Lets go at the end without removing the file: the next run then reads this run's token
  // as a killed run's and removes the temporary files this run could not.
  void keep_file() { keep_file_ = true; }

  // Lets go: removes the lock file (unless keep_file() was asked, or it still holds a killed
  // run's token that neither take_over nor killed_run_dealt_with dealt with), then makes the
  // terminal folder durable (fsync; FlushFileBuffers on Windows), so a reported success
  // survives a power cut. The lock is released even when the sync fails. Throws FsError.
  void release();

 private:
  // Removes the file when due, then closes the handle; `handle_` is then -1. Never throws.
  void let_go() noexcept;
  // Whether release removes the file.
  bool file_goes() const { return !keep_file_ && (taken_over_ || killed_run_token_.empty()); }

  const TerminalFolder& terminal_;
  std::intptr_t handle_ = -1;
  std::string killed_run_token_;
  bool created_ = false;        // this run made the file (its name not yet synced)
  bool name_synced_ = false;    // the terminal folder was synced since
  bool taken_over_ = false;
  bool keep_file_ = false;
};

// Whether another running copy of the program, of any account, holds the lock of
// `terminal_dir`, asked without changing anything: an absent lock file is not created, and
// the look holds the lock for an instant only (commands wait for it, see LOCK_PATIENCE_MS).
// Never throws.
bool terminal_is_busy(const std::filesystem::path& terminal_dir);

// What the lock-file reading and writing of both platforms share: "<token> <pid>\n".
std::string lock_file_content(std::string_view token);
// The token in a lock file's content; empty when it holds none that is well formed.
std::string token_in_lock_file(std::string_view content);

}  // namespace installer
