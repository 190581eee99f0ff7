#include "base/log_file.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

#include "base/local_time.h"
#include "base/log_append.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::string local_time_stamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const std::tm parts = local_parts(now).value_or(std::tm{});
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return std::string(text, length);
}

}  // namespace

void append_log_line(const fs::path& file, std::string_view line, std::uintmax_t limit) noexcept {
  try {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size >= limit) {
      fs::path older = file;
      older += ".1";
      fs::rename(file, older, error);
    }
    append_to_log(file, local_time_stamp() + ' ' + std::string(line));
  } catch (...) {
    // The log is a help for support requests; failing to keep it must not stop the program.
  }
}

}  // namespace installer
