#include "window_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "bench_support.h"

extern char** environ;

namespace bench {

namespace {

// The DAMAGE extension, spoken directly: the core xcb headers are all the build needs.
xcb_extension_t damage_extension = {"DAMAGE", 0};
constexpr std::uint8_t DAMAGE_QUERY_VERSION = 0;
constexpr std::uint8_t DAMAGE_CREATE = 1;
constexpr std::uint8_t DAMAGE_DESTROY = 2;
constexpr std::uint8_t DAMAGE_NOTIFY = 0;              // event offset
constexpr std::uint8_t DAMAGE_REPORT_NON_EMPTY = 3;    // one event when the damage becomes non-empty

// The request structures are sent as raw bytes, so field order and sizes are the wire format. The
// first four bytes are filled in by xcb_send_request.
struct DamageQueryVersionRequest {
  std::uint8_t major_opcode;
  std::uint8_t minor_opcode;
  std::uint16_t length;
  std::uint32_t client_major_version;
  std::uint32_t client_minor_version;
};

struct DamageCreateRequest {
  std::uint8_t major_opcode;
  std::uint8_t minor_opcode;
  std::uint16_t length;
  std::uint32_t damage;
  std::uint32_t drawable;
  std::uint8_t level;
  // Brings the request to 16 bytes, a multiple of the protocol's 4-byte unit.
  std::uint8_t pad[3];
};

struct DamageDestroyRequest {
  std::uint8_t major_opcode;
  std::uint8_t minor_opcode;
  std::uint16_t length;
  std::uint32_t damage;
};

// Only the leading part of the 32-byte X event, as far as launch reads it.
struct DamageNotifyEvent {
  std::uint8_t response_type;
  std::uint8_t level;
  std::uint16_t sequence;
  std::uint32_t drawable;
  std::uint32_t damage;
};

// xcb uses the two entries before the vector it is given, so the request sits at parts[2] and
// parts + 2 is passed. The last entry pads to 4 bytes: a size of 16 needs (4 - 0) % 4 = 0, a size
// of 13 would need 3. A checked request hands its error to the reply call; an unchecked one has it
// put in the event queue.
template <typename Request>
unsigned send_request(xcb_connection_t* connection, Request& request, std::uint8_t minor, bool has_reply) {
  xcb_protocol_request_t header{};
  header.count = 2;
  header.ext = &damage_extension;
  header.opcode = minor;
  header.isvoid = has_reply ? 0 : 1;
  iovec parts[4];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof request;
  parts[3].iov_base = nullptr;
  parts[3].iov_len = (4 - sizeof request % 4) % 4;
  return xcb_send_request(connection, has_reply ? XCB_REQUEST_CHECKED : 0, parts + 2, &header);
}

// The colon test keeps a field from matching a longer name that starts the same way. From "VmRSS:
// 5120 kB" atol skips the blanks and stops at the unit, giving 5120. The result is 0 when the
// process or the field is gone.
long status_field_kib(int pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const std::size_t length = std::strlen(field);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
      return std::atol(line.c_str() + length + 1);
  }
  return 0;
}

// The pointers lead into the given strings, which must outlive the result unchanged. The closing
// null ends the list for exec.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

// Takes both lists by value because exec wants writable char pointers. The caller owns the
// returned process and has to reap it.
pid_t spawn_silenced(std::vector<std::string> argv, std::vector<std::string> environment, bool search_path) {
  std::vector<char*> args = pointers(argv);
  std::vector<char*> env = pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = search_path ? ::posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env.data())
                                  : ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
  return pid;
}

namespace {

// Ends a launched program and reaps it.
void end_process(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  // A signal can interrupt the wait; stopping there would leave a zombie.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy at descriptor 3 survives exec, unlike the pipe's own ends, which are close-on-exec.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> argv = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> args = pointers(argv);
  pid_t pid = -1;
  const int spawned = ::posix_spawnp(&pid, "Xvfb", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    throw std::runtime_error("cannot start Xvfb (is it installed?)");
  }
  xvfb_pid_ = pid;
  // The read blocks until the server has chosen a display: "99" and a newline give ":99". The
  // parent's write end is already closed, so a server that dies causes end of file and an empty
  // number instead of an endless wait.
  std::string number;
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) {
    end_process(pid);
    throw std::runtime_error("Xvfb did not report its display");
  }
  name_ = ":" + number;

  connection_ = xcb_connect(name_.c_str(), nullptr);
  if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot connect to " + name_);
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

  // The reply belongs to the connection and must not be freed. The server assigns the event base
  // at run time, so DAMAGE events can be recognised only after this.
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &damage_extension);
  if (damage == nullptr || !damage->present) throw std::runtime_error("the X server has no DAMAGE extension");
  damage_first_event_ = damage->first_event;
  DamageQueryVersionRequest version{0, DAMAGE_QUERY_VERSION, 0, 1, 1};
  const unsigned sequence = send_request(connection_, version, DAMAGE_QUERY_VERSION, true);
  xcb_generic_error_t* error = nullptr;
  std::free(xcb_wait_for_reply(connection_, sequence, &error));
  if (error != nullptr) {
    std::free(error);
    throw std::runtime_error("DAMAGE version query failed");
  }

  // Reports the creation and mapping of the root's children to this client; launch depends on
  // both.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

VirtualDisplay::~VirtualDisplay() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  // kill treats 0 and negative pids as groups of processes, so only a real pid may reach it.
  if (xvfb_pid_ > 0) {
    ::kill(xvfb_pid_, SIGTERM);
    int status = 0;
    ::waitpid(xvfb_pid_, &status, 0);
  }
}

void VirtualDisplay::drain_events() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

// Nothing subtracts the damage afterwards, so each object reports once, at the first drawing. The
// flush matters: until the request reaches the server, the window is not watched.
unsigned VirtualDisplay::create_damage(unsigned window) {
  DamageCreateRequest request{};
  request.damage = xcb_generate_id(connection_);
  request.drawable = window;
  request.level = DAMAGE_REPORT_NON_EMPTY;
  send_request(connection_, request, DAMAGE_CREATE, false);
  xcb_flush(connection_);
  return request.damage;
}

VirtualDisplay::Launch VirtualDisplay::launch(const std::vector<std::string>& argv_in,
                                              std::vector<std::string> environment,
                                              std::chrono::milliseconds idle, std::chrono::seconds timeout) {
  // A round trip: once the reply is here, events the server sent before it are queued too, and the
  // drain removes what an earlier launch left.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  drain_events();

  environment.push_back("DISPLAY=" + name_);
  // Taken before the spawn, so process creation counts in both times.
  const Clock::time_point start = Clock::now();
  const pid_t pid = spawn_silenced(argv_in, environment, false);

  Launch result;
  std::map<unsigned, unsigned> damages;  // window -> damage object
  unsigned shown_window = 0;
  bool painted = false;
  const int fd = xcb_get_file_descriptor(connection_);
  while (!painted) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection_);
    // Failures are looked for only when the queue is empty. A waitpid that returns the pid has
    // already reaped the program, so that branch does not end it again.
    if (event == nullptr) {
      if (xcb_connection_has_error(connection_)) {
        end_process(pid);
        throw std::runtime_error("lost the X connection");
      }
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid)
        throw std::runtime_error(argv_in[0] + " ended before its window was shown");
      if (seconds_since(start) > static_cast<double>(timeout.count())) {
        end_process(pid);
        throw std::runtime_error(argv_in[0] + " showed no window in time");
      }
      // An event wakes the poll at once; the 20 ms limit makes the checks above run again when the
      // server stays silent.
      pollfd waiting{fd, POLLIN, 0};
      ::poll(&waiting, 1, 20);
      continue;
    }
    const Clock::time_point now = Clock::now();
    // The top bit only marks events sent by another client. X errors arrive with type 0 and match
    // no branch, so they are passed over.
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      // Every new top-level window is watched from its creation on, so no drawing into it
      // can come before the watch.
      if (created->parent == root_ && !created->override_redirect)
        damages[created->window] = create_damage(created->window);
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      // The first watched window to be mapped is the one timed; later ones change nothing.
      if (shown_window == 0 && mapped->event == root_ && damages.count(mapped->window) != 0) {
        shown_window = mapped->window;
        result.mapped_s = std::chrono::duration<double>(now - start).count();
      }
    } else if (type == damage_first_event_ + DAMAGE_NOTIFY) {
      const auto* damaged = reinterpret_cast<DamageNotifyEvent*>(event);
      if (shown_window != 0 && damaged->drawable == shown_window) {
        result.painted_s = std::chrono::duration<double>(now - start).count();
        painted = true;
      }
    }
    std::free(event);
  }

  if (idle.count() > 0) std::this_thread::sleep_for(idle);
  // Must come before the program is ended, as its memory figures vanish with it.
  result.vm_rss_kib = status_field_kib(pid, "VmRSS");
  result.vm_hwm_kib = status_field_kib(pid, "VmHWM");

  // Destroyed while the program still runs, because the server drops damage objects together with
  // their windows.
  for (const auto& [window, damage] : damages) {
    DamageDestroyRequest request{};
    request.damage = damage;
    send_request(connection_, request, DAMAGE_DESTROY, false);
  }
  xcb_flush(connection_);
  end_process(pid);
  return result;
}

std::vector<std::string> base_environment(const std::string& runtime_dir) {
  std::vector<std::string> environment = {
      "QT_QPA_PLATFORM=xcb",
      "XDG_RUNTIME_DIR=" + runtime_dir,
      "LANG=C.UTF-8",
      "PATH=/usr/local/bin:/usr/bin:/bin",
      "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vormalin-bench-no-session-bus",
  };
  for (const char* name : {"HOME", "FONTCONFIG_PATH", "XDG_CACHE_HOME"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

void warn_if_drawing_lags(const std::string& label, const std::vector<double>& mapped_s,
                          const std::vector<double>& painted_s) {
  const double lag_ms = (median(painted_s) - median(mapped_s)) * 1000;
  if (lag_ms > 100)
    std::cerr << "warning: " << label << " draws " << lag_ms
              << " ms after it is mapped (over 100 ms): the figures of this run are suspect\n";
}

}  // namespace bench
