// What the two platform halves (atomic_file_win32.cpp, atomic_file_posix.cpp) share: the
// temporary names and the write through base/durable_write.h.
#include "base/atomic_file.h"

#include <atomic>
#include <string>

#include "base/atomic_file_platform.h"
#include "base/durable_write.h"
#include "base/fs_error.h"
#include "base/temporary_name.h"

namespace fs = std::filesystem;

namespace installer {

fs::path fresh_temporary_name(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() / temporary_name(target, std::to_string(current_process_id()), counter.fetch_add(1));
}

void write_beside(std::intptr_t folder, const fs::path& target, std::string_view content, unsigned mode) {
  DurableWrite written;
  for (int attempt = 1; attempt <= TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    written = write_file_durably(folder, target.filename(), fresh_temporary_name(target).filename(), content, mode);
    if (!written.name_taken) break;
  }
  if (written.error) throw FsError(target, written.error);
}

}  // namespace installer
