#include "terminals/folder_identity.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

std::string folder_key(const std::string& path_text) {
  try {
    std::error_code error;
    fs::path absolute = fs::absolute(path_from_utf8(path_text), error);
    if (error) absolute = path_from_utf8(path_text);
    // Compared without regard to case, as the file system compares names.
    std::wstring wide = absolute.lexically_normal().make_preferred().wstring();
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return without_trailing_separators(path_to_utf8(fs::path(wide)));
  } catch (const std::exception&) {
    return path_text;  // a text that is no usable path stands only for itself
  }
}

}  // namespace installer
