#pragma once

#include <sys/types.h>
// Launching a windowed program in a private virtual X display and timing it from process
// start to its window on screen, as a user would see it.

#include <chrono>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace bench {

// A private Xvfb display, started for the benchmark and ended with it, and one connection
// to it that watches every top-level window: its creation, its mapping and the first drawing
// into it (through the DAMAGE extension).
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":<n>"

  struct Launch {
    double mapped_s = 0;   // process start to the window mapped
    double painted_s = 0;  // process start to the first drawing into the mapped window
    long vm_rss_kib = 0;   // resident memory after the idle pause
    long vm_hwm_kib = 0;   // peak resident memory after the idle pause
  };

  // Starts `argv` with exactly `environment` (DISPLAY is added), waits until its first
  // top-level window is mapped and drawn into, lets it idle for `idle`, reads its memory and
  // ends it. The program's output goes to /dev/null. Throws std::runtime_error when no window
  // shows within `timeout` or the program ends first.
  Launch launch(const std::vector<std::string>& argv, std::vector<std::string> environment,
                std::chrono::milliseconds idle = std::chrono::milliseconds(0),
                std::chrono::seconds timeout = std::chrono::seconds(60));

 private:
  void drain_events();
  unsigned create_damage(unsigned window);

  int xvfb_pid_ = -1;
  std::string name_;
  xcb_connection_t* connection_ = nullptr;
  unsigned root_ = 0;
  unsigned damage_first_event_ = 0;
};

// Starts `argv` with exactly `environment`, its output dropped; `search_path` looks the
// program up in PATH. Throws when it cannot start.
pid_t spawn_silenced(std::vector<std::string> argv, std::vector<std::string> environment, bool search_path);

// The environment every launched program gets: the same for the program and its baselines.
// Its session-bus address fails at once: without one, some machines make each start wait
// about 3 s for dbus-launch --autolaunch.
std::vector<std::string> base_environment(const std::string& runtime_dir);

// Warns on standard error when the median first drawing of `label` lags its mapping by more
// than 100 ms: the machine is then too loaded, or its display too slow, for the figures to
// mean much.
void warn_if_drawing_lags(const std::string& label, const std::vector<double>& mapped_s,
                          const std::vector<double>& painted_s);

}  // namespace bench
