#include "deploy/progress_tally.h"

#include <algorithm>

namespace installer {

std::uint64_t kit_bytes(const Kit& kit) {
  std::uint64_t total = 0;
  for (const KitFile& file : kit.files) total += file.stamp ? file.stamp->size : 0;
  return total;
}

ProgressSnapshot ProgressTally::snapshot() const {
  const std::lock_guard lock(mutex_);
  return now_;
}

void ProgressTally::terminal_started(int index, int count, const TerminalInfo& terminal) {
  const std::lock_guard lock(mutex_);
  now_.index = index;
  now_.count = count;
  now_.terminal = terminal;
  now_.file.clear();
  now_.file_bytes = now_.file_copied = 0;
  now_.comparing = false;
  now_.checking_kit = false;
  files_done_bytes_ = 0;
  compared_within_ = 0;
  in_terminal_ = true;
  terminal_finished_ = false;
  update_fraction();
}

void ProgressTally::file_started(const std::filesystem::path& name, std::uint64_t bytes) {
  const std::lock_guard lock(mutex_);
  start_file(name, bytes, false);
}

void ProgressTally::compare_started(const std::filesystem::path& name, std::uint64_t bytes) {
  const std::lock_guard lock(mutex_);
  start_file(name, bytes, true);
}

void ProgressTally::kit_check_started(std::uint64_t bytes) {
  const std::lock_guard lock(mutex_);
  now_.checking_kit = true;
  now_.file.clear();
  now_.file_bytes = bytes;
  now_.file_copied = 0;
  ++now_.version;  // the bar stays at the start: no terminal's share moves
}

void ProgressTally::start_file(const std::filesystem::path& name, std::uint64_t bytes, bool comparing) {
  if (now_.comparing && !comparing) {  // the comparisons found a difference: the copies begin
    compared_within_ = within_terminal();
    now_.file_bytes = 0;
    files_done_bytes_ = 0;
  }
  files_done_bytes_ += now_.file_bytes;
  now_.file = name;
  now_.file_bytes = bytes;
  now_.file_copied = 0;
  now_.comparing = comparing;
  update_fraction();
}

void ProgressTally::bytes_copied(std::uint64_t copied) {
  const std::lock_guard lock(mutex_);
  now_.file_copied = copied;
  if (now_.checking_kit) ++now_.version;
  else update_fraction();
}

void ProgressTally::terminal_done(const TerminalReport&) {
  const std::lock_guard lock(mutex_);
  if (!in_terminal_) return;  // one the command never started: it moves nothing
  in_terminal_ = false;
  terminal_finished_ = true;  // its whole share, whatever it copied
  now_.file.clear();
  now_.file_bytes = now_.file_copied = 0;
  now_.comparing = false;
  update_fraction();
}

double ProgressTally::within_terminal() const {
  if (terminal_finished_) return 1;
  if (bytes_per_terminal_ == 0) return 0;
  const double done = static_cast<double>(files_done_bytes_ + std::min(now_.file_copied, now_.file_bytes)) /
                      static_cast<double>(bytes_per_terminal_);
  return std::min(std::max(done, compared_within_), 1.0);
}

void ProgressTally::update_fraction() {
  ++now_.version;
  if (now_.count <= 0) return;
  now_.fraction = std::clamp((now_.index + within_terminal()) / now_.count, 0.0, 1.0);
}

}  // namespace installer
