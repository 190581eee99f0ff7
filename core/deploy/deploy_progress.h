#pragma once
// Hearing a command as it works, and asking it to stop.
//
// A DeployProgress hears each terminal as it starts and ends, each kit file as its copy
// (or the comparison before it) starts and the bytes copied (compared) so far; the calls come on the thread that runs the command.
// Stopping is a flag another thread (or a signal handler) sets: the command checks it
// before each terminal and, inside an install, between the copies it stages and before
// the first file goes in place. A terminal is never left torn: before its journal's commit
// point it is rolled back to what it was, after it the install finishes.

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>

#include "base/message.h"
#include "terminals/terminal_info.h"

namespace installer {

struct TerminalReport;

class DeployProgress {
 public:
  virtual ~DeployProgress() = default;

  // Terminal `index` (from 0) of `count` is about to be served.
  virtual void terminal_started(int index, int count, const TerminalInfo& terminal) = 0;
  // The copy of a kit file of `bytes` bytes into the terminal starts.
  virtual void file_started(const std::filesystem::path& name, std::uint64_t bytes) = 0;
  // So many bytes of the file in progress are copied (called about once a MiB); while a
  // comparison is in progress, so many bytes are compared.
  virtual void bytes_copied(std::uint64_t copied) = 0;
  // An install compares the terminal's copy of a kit file of `bytes` bytes with the kit's,
  // to leave a terminal that already holds the kit alone; bytes_copied follows with the
  // bytes compared. Listeners that tell no difference hear it as a file started.
  virtual void compare_started(const std::filesystem::path& name, std::uint64_t bytes) { file_started(name, bytes); }
  // The kit files of a signed kit, `bytes` in all, are read and hashed before the first
  // terminal; bytes_copied follows with the bytes read so far.
  virtual void kit_check_started(std::uint64_t bytes) { (void)bytes; }
  // The terminal is done, whatever its result (cancelled terminals too).
  virtual void terminal_done(const TerminalReport& report) = 0;
};

// What stops a terminal's install when the flag is set; the terminal is as it was.
class CommandCancelled : public std::exception {
 public:
  CommandCancelled() = default;
  // `recovered`: what putting right an interrupted install did before the stop.
  explicit CommandCancelled(Message recovered) : recovered_(std::move(recovered)) {}
  const char* what() const noexcept override { return "cancelled"; }
  const Message& recovered() const { return recovered_; }

 private:
  Message recovered_;
};

inline bool stop_requested(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// Throws CommandCancelled when the flag is set.
inline void stop_if_requested(const std::atomic<bool>* cancel) {
  if (stop_requested(cancel)) throw CommandCancelled();
}

}  // namespace installer
