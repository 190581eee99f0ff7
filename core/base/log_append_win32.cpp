#include "base/log_append.h"

#include <fstream>

namespace installer {

bool append_to_log(const std::filesystem::path& file, std::string_view line) noexcept {
  try {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << "\r\n";  // what Notepad shows as one line each
    return static_cast<bool>(out);
  } catch (...) {
    return false;
  }
}

}  // namespace installer
