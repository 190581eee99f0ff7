#pragma once
// Calls `on_open(n)` each time the file at `path` is opened (n counts from 1), before the
// open completes: fanotify permission events hold the opener until the answer (Linux, with
// CAP_SYS_ADMIN; support/open_watch_linux.cpp). Elsewhere, or refused, refusal() says why.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace installer::test {

class OpenWatch {
 public:
  OpenWatch(const std::filesystem::path& path, std::function<void(int)> on_open);
  ~OpenWatch();
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // Why the watch could not be set; empty when it watches.
  const std::string& refusal() const { return refusal_; }

 private:
  void listen();

  std::function<void(int)> on_open_;
  int fd_ = -1;
  int stop_[2] = {-1, -1};
  std::string refusal_;
  std::thread listener_;
};

}  // namespace installer::test
