// What the two platform halves (file_ops_win32.cpp, file_ops_posix.cpp) share.
#include "deploy/file_ops.h"

namespace fs = std::filesystem;

namespace installer {

void copy_file_preserving(const fs::path& source, const fs::path& target) {
  const fs::path staged = stage_copy(source, target);
  try {
    move_into_place(staged, target);
  } catch (...) {
    discard_file(staged);
    throw;
  }
}

}  // namespace installer
