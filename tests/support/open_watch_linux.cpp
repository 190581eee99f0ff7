#include "support/open_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace installer::test {

OpenWatch::OpenWatch(const fs::path& path, std::function<void(int)> on_open) : on_open_(std::move(on_open)) {
  fd_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    refusal_ = std::string("fanotify_init: ") + std::strerror(errno);
    return;
  }
  if (fanotify_mark(fd_, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, path.c_str()) != 0) {
    refusal_ = std::string("fanotify_mark: ") + std::strerror(errno);
    return;
  }
  if (pipe2(stop_, O_CLOEXEC) != 0) {
    refusal_ = "pipe failed";
    return;
  }
  listener_ = std::thread([this] { listen(); });
}

OpenWatch::~OpenWatch() {
  if (listener_.joinable()) {
    const char stop = 1;
    if (write(stop_[1], &stop, 1) != 1) std::abort();
    listener_.join();
  }
  for (const int fd : {fd_, stop_[0], stop_[1]})
    if (fd >= 0) close(fd);
}

void OpenWatch::listen() {
  int opens = 0;
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents) return;
    alignas(fanotify_event_metadata) char buffer[4096];
    const ssize_t length = read(fd_, buffer, sizeof buffer);
    if (length <= 0) continue;
    auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
    for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      if (event->mask & FAN_OPEN_PERM) on_open_(++opens);
      const fanotify_response answer{event->fd, FAN_ALLOW};
      if (write(fd_, &answer, sizeof answer) != sizeof answer) std::abort();  // the opener would hang
      if (event->fd >= 0) close(event->fd);
    }
  }
}

}  // namespace installer::test
