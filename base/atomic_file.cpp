// What the two platform halves (atomic_file_win32.cpp, atomic_file_posix.cpp) share: the
// temporary names.
#include "base/atomic_file.h"

#include <atomic>
#include <string>

#include "base/atomic_file_platform.h"
#include "base/temporary_name.h"

namespace fs = std::filesystem;

namespace installer {

fs::path fresh_temporary_name(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() / temporary_name(target, std::to_string(current_process_id()), counter.fetch_add(1));
}

TemporaryName create_temporary_file(const fs::path& target,
                                    const std::function<std::error_code(const fs::path&)>& create) {
  TemporaryName made;
  for (int attempt = 1; attempt <= TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    // Each attempt draws the next counter value, so a retry never repeats a name. When all
    // attempts meet a taken name, the result carries the last name and its error.
    made.path = fresh_temporary_name(target);
    made.error = create(made.path);
    if (!made.error || !is_name_taken_error(made.error)) break;
  }
  return made;
}

}  // namespace installer
