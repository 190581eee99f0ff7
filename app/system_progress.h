#pragma once
// What the operating system shows and keeps up while a command runs: on Windows the
// progress in the window's taskbar button (ITaskbarList3) and the machine kept from going
// to sleep (SetThreadExecutionState); elsewhere nothing. A failure of either (Wine's
// taskbar is a stub) is harmless: the window's own progress view says it all.

#include <cstdint>
#include <memory>

namespace installer {

class SystemProgress {
 public:
  // Starts both for the top-level window `native_window` (its WId). Call on the window's
  // thread, which the destructor must be called on too.
  explicit SystemProgress(std::uintptr_t native_window);
  // The taskbar button back to plain, and sleep allowed again.
  ~SystemProgress();
  SystemProgress(const SystemProgress&) = delete;
  SystemProgress& operator=(const SystemProgress&) = delete;

  // The share done, 0 to 1.
  void show(double fraction);
  // Cancel was asked for: the button's progress shows paused.
  void show_stopping();

 private:
  struct Platform;
  std::unique_ptr<Platform> platform_;
};

}  // namespace installer
