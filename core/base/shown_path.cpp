#include "base/shown_path.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"

namespace installer {

std::string shown_path(std::string_view utf8_path) {
  const std::filesystem::path path = path_from_utf8(utf8_path);
  if (path.empty() || path.is_absolute()) return std::string(utf8_path);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? std::string(utf8_path) : path_to_utf8(absolute);
}

}  // namespace installer
