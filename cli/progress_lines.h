#pragma once
// The command line's progress on standard error, for a person watching a terminal window:
// a line as each terminal starts ("Installing 3 of 12: <name>") and, below it, one line
// redrawn with the file being copied (or "comparing <file>" while an install looks whether
// the terminal already holds the kit) and its bytes, wiped when the terminal is done. Only
// written when standard error is a terminal; scripts and logs never see it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"

namespace installer {

class ProgressLines final : public DeployProgress {
 public:
  // `cancel`: the Ctrl+C flag, so the lines say once that the command is stopping.
  ProgressLines(DeployCommand command, std::ostream& err, const std::atomic<bool>* cancel);
  ~ProgressLines() override;
  ProgressLines(const ProgressLines&) = delete;
  ProgressLines& operator=(const ProgressLines&) = delete;

  void terminal_started(int index, int count, const TerminalInfo& terminal) override;
  void file_started(const std::filesystem::path& name, std::uint64_t bytes) override;
  void bytes_copied(std::uint64_t copied) override;
  void compare_started(const std::filesystem::path& name, std::uint64_t bytes) override;
  void kit_check_started(std::uint64_t bytes) override;
  void terminal_done(const TerminalReport& report) override;

 private:
  void start_file(const std::filesystem::path& name, std::uint64_t bytes, bool comparing);
  void draw_file_line(std::uint64_t copied);
  void wipe_file_line();
  void note_stopping();

  DeployCommand command_;
  std::ostream& err_;
  const std::atomic<bool>* cancel_;
  std::string file_;
  bool comparing_ = false;  // the file line tells a comparison, not a copy
  std::uint64_t file_bytes_ = 0;
  std::size_t drawn_width_ = 0;  // characters of the redrawn line on screen now
  std::uint64_t drawn_copied_ = 0;
  std::chrono::steady_clock::time_point last_drawn_{};
  bool stopping_noted_ = false;
};

// "64.0 of 200.0 MB", "12 of 40 KB": both figures in the unit of the whole.
std::string bytes_of_text(std::uint64_t done, std::uint64_t whole);

}  // namespace installer
