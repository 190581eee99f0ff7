// What the two platform halves (file_ops_win32.cpp, file_ops_posix.cpp) share.
#include "deploy/file_ops.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace installer {

void before_terminal_change() {
  // Read once, at the first call; unset or non-numeric text gives 0, which disables the hook.
  static const long stop_at = [] {
    const char* value = std::getenv("VORMALIN_TEST_STOP_AT_STEP");
    return value == nullptr ? 0L : std::strtol(value, nullptr, 10);
  }();
  static long done = 0;
  // With 3, two calls return and the third exits.
  if (stop_at > 0 && ++done >= stop_at) _exit(86);
}

void copy_file_preserving(const fs::path& source, const fs::path& target) {
  // Outside the try: a failed stage_copy leaves no temporary file to discard.
  const fs::path staged = stage_copy(source, target);
  try {
    move_into_place(staged, target);
  } catch (...) {
    discard_file(staged);
    throw;
  }
}

}  // namespace installer
