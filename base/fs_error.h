#pragma once
// The one error style of the core: a failure names the path it concerns and carries the
// operating system's own description, e.g. "Permission denied: '/x/installer_config.json'".

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace installer {

class FsError : public std::runtime_error {
 public:
  FsError(const std::filesystem::path& path, std::error_code code);
  // With a note that says more than the system can, e.g. which program holds the file:
  // "<description>: '<path>' (<note>)".
  FsError(const std::filesystem::path& path, std::error_code code, const std::string& note);

  const std::filesystem::path& path() const noexcept { return path_; }
  std::error_code code() const noexcept { return code_; }

 private:
  std::filesystem::path path_;
  std::error_code code_;
};

// The system's description of an error code, as UTF-8 text.
std::string describe(std::error_code code);

// "<description>: '<path>'", the text of an FsError.
std::string describe(const std::filesystem::path& path, std::error_code code);

// The error code of the calling thread's last failed system call (errno, or GetLastError on Windows).
std::error_code last_system_error();

// Throws FsError for `path` when `code` holds an error.
void throw_if_failed(const std::filesystem::path& path, std::error_code code);

}  // namespace installer
