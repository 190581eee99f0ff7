#pragma once
// What a command has done so far, kept as it works and read by a front end on another
// thread: the terminal in progress, the file being copied, and the share of the whole.

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "deploy/deploy_progress.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

namespace installer {

struct ProgressSnapshot {
  int index = -1;  // the terminal in progress, from 0; -1 before the first
  int count = 0;
  TerminalInfo terminal;
  std::filesystem::path file;  // the kit file being copied; empty when none is
  std::uint64_t file_bytes = 0;
  std::uint64_t file_copied = 0;  // copied, or compared while `comparing`
  bool comparing = false;  // the file is compared with the terminal's copy, not copied
  bool checking_kit = false;  // the kit files are hashed before the first terminal: file_bytes in all, file_copied read
  double fraction = 0;     // of the whole command, 0 to 1, moving with the bytes copied
  std::uint64_t version = 0;  // grows with every change, so a reader skips what it has shown
};

// The bytes one terminal's install copies: the sizes of the kit's files.
std::uint64_t kit_bytes(const Kit& kit);

// Safe to read from any thread while the command runs on its own.
class ProgressTally final : public DeployProgress {
 public:
  // `bytes_per_terminal`: what each terminal's work copies (kit_bytes for an install, 0 for
  // an uninstall, whose share moves a terminal at a time).
  explicit ProgressTally(std::uint64_t bytes_per_terminal) : bytes_per_terminal_(bytes_per_terminal) {}

  ProgressSnapshot snapshot() const;

  void terminal_started(int index, int count, const TerminalInfo& terminal) override;
  void file_started(const std::filesystem::path& name, std::uint64_t bytes) override;
  void bytes_copied(std::uint64_t copied) override;
  void compare_started(const std::filesystem::path& name, std::uint64_t bytes) override;
  void kit_check_started(std::uint64_t bytes) override;
  void terminal_done(const TerminalReport& report) override;

 private:
  void start_file(const std::filesystem::path& name, std::uint64_t bytes, bool comparing);  // with the mutex held
  double within_terminal() const;                                                          // with the mutex held
  void update_fraction();                                                                   // with the mutex held

  const std::uint64_t bytes_per_terminal_;
  mutable std::mutex mutex_;
  ProgressSnapshot now_;
  std::uint64_t files_done_bytes_ = 0;  // of the terminal in progress
  // The share of the terminal in progress its comparisons reached: the copies after them
  // start their own count without moving the bar back.
  double compared_within_ = 0;
  bool in_terminal_ = false;
  bool terminal_finished_ = false;
};

}  // namespace installer
