#include "terminals/folder_identity.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

std::string folder_key(const std::string& path_text) {
  try {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path_from_utf8(path_text), error);
    if (error) resolved = path_from_utf8(path_text).lexically_normal();
    return without_trailing_separators(path_to_utf8(resolved));
  } catch (const std::exception&) {
    return path_text;  // a text that is no usable path stands only for itself
  }
}

}  // namespace installer
