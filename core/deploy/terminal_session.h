#pragma once
// One terminal carried through a command: its lock taken first with a fresh token, the
// recovery of what an earlier run left, the command's own work, and the end, where the lock
// goes and everything written is made durable before success is told (the states:
// deploy/install_transaction.h).

#include <optional>
#include <string>
#include <vector>

#include "deploy/kit.h"
#include "deploy/recovery.h"
#include "deploy/terminal_folder.h"
#include "deploy/terminal_lock.h"

namespace installer {

class TerminalSession {
 public:
  // What the session is for. Only an install makes temporary files, so only an install
  // writes its token into the lock file; an uninstall and a recovery write nothing at all
  // (a full disk stops neither).
  enum class Purpose { Install, Uninstall, Recover };

  // Takes the lock and puts right what an earlier run left (recovery acting only at the names
  // `kit` lists and at its own temporary names). Throws TerminalBusy when another copy of the
  // program holds the terminal, and MessageError with the reason when an unfinished install
  // could not be put right (nothing else is then done to the terminal).
  TerminalSession(TerminalFolder terminal, const Kit& kit, Purpose purpose);
  // A session not finished lets go of the lock (a failure: nothing more is promised).
  ~TerminalSession() = default;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  const TerminalFolder& terminal() const { return terminal_; }
  const std::string& token() const { return token_; }
  // What the recovery at the start did.
  const RecoveryResult& recovered() const { return recovered_; }
  // Leaves the lock file behind at the end, so the next run finds this run's token and
  // removes the temporary files it could not (a set-aside copy another program held).
  void leave_token_for_next_run() { lock_->keep_file(); }

  // The end of a command that succeeded: lets go of the lock (its file removed), then makes
  // the terminal folder, the lock's removal and `written` (the folders the command changed)
  // durable: one syncfs per file system on Linux, FlushFileBuffers per folder on Windows.
  // Throws FsError.
  void finish(const std::vector<const TerminalFolder*>& written);

 private:
  TerminalFolder terminal_;
  std::string token_;
  std::optional<TerminalLock> lock_;
  RecoveryResult recovered_;
};

}  // namespace installer
