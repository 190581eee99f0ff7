// Linux: a forked child for the parts of a test that change what only that process sees.
#include "support/child_process.h"

#include <exception>

#include <sys/wait.h>
#include <unistd.h>

namespace installer::test {

namespace {

constexpr int REFUSED = 77;

[[noreturn]] void report_and_exit(int channel, const std::string& text, int code) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = write(channel, text.data() + written, text.size() - written);
    if (n <= 0) _exit(2);
    written += static_cast<std::size_t>(n);
  }
  _exit(code);
}

}  // namespace

ChildRun run_in_child(const std::function<std::string()>& setup, const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {ChildRun::broke, "pipe failed"};
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return {ChildRun::broke, "fork failed"};
  }
  if (child == 0) {
    close(channel[0]);
    try {
      const std::string reason = setup();
      if (!reason.empty()) report_and_exit(channel[1], reason, REFUSED);
      report_and_exit(channel[1], body(), 0);
    } catch (const std::exception& failure) {
      report_and_exit(channel[1], std::string("exception: ") + failure.what(), 1);
    }
  }
  close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(channel[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {ChildRun::broke, "child died: " + text};
  if (WEXITSTATUS(status) == REFUSED) return {ChildRun::refused, text};
  if (WEXITSTATUS(status) != 0) return {ChildRun::broke, text};
  return {ChildRun::ran, text};
}

}  // namespace installer::test
