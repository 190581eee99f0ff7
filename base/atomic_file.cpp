// What the two platform halves (atomic_file_win32.cpp, atomic_file_posix.cpp) share: the
// temporary names.
#include "base/atomic_file.h"

#include <atomic>
#include <string>

#include "base/atomic_file_platform.h"

namespace fs = std::filesystem;

namespace installer {

fs::path fresh_temporary_name(const fs::path& target) {
  // One counter serves the whole process and is atomic, so calls from several threads get
  // different names. For "config.json" in process 41 the first name is ".config.json.41.0.part"
  // and the next ends in ".41.1.part".
  static std::atomic<unsigned> counter{0};
  const unsigned long process = current_process_id();
  constexpr std::size_t MAX_NAME_UNITS = 160;  // leaves room for the rest under the 255 limit
  auto name = target.filename().native();
  if (name.size() > MAX_NAME_UNITS) name.resize(MAX_NAME_UNITS);
  fs::path file_name(".");
  file_name += name;
  file_name += "." + std::to_string(process) + "." + std::to_string(counter.fetch_add(1)) + ".part";
  return target.parent_path() / file_name;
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
