#include "terminals/folder_identity.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

std::string without_trailing_separators(std::string text) {
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
         !(text.size() == 3 && text[1] == ':'))  // "C:\" keeps its separator
    text.pop_back();
  return text;
}

}  // namespace

std::string folder_key(const std::string& path_text) {
  try {
    std::error_code error;
#ifdef _WIN32
    fs::path absolute = fs::absolute(path_from_utf8(path_text), error);
    if (error) absolute = path_from_utf8(path_text);
    std::wstring wide = absolute.lexically_normal().make_preferred().wstring();
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return without_trailing_separators(path_to_utf8(fs::path(wide)));
#else
    fs::path resolved = fs::weakly_canonical(path_from_utf8(path_text), error);
    if (error) resolved = path_from_utf8(path_text).lexically_normal();
    return without_trailing_separators(path_to_utf8(resolved));
#endif
  } catch (const std::exception&) {
    return path_text;  // a text that is no usable path stands only for itself
  }
}

bool is_inside_folder(const std::string& path_text, const std::string& parent_text) {
  if (parent_text.empty()) return false;
  const std::string parent = folder_key(parent_text);
  const std::string path = folder_key(path_text);
  if (path.size() <= parent.size() || path.compare(0, parent.size(), parent) != 0) return false;
  const char next = path[parent.size()];
  const char last = parent.back();
  // The prefix must stop at a component boundary: "/a/bc" is not inside "/a/b". A root such as "/"
  // already ends in its separator.
  return next == '/' || next == '\\' || last == '/' || last == '\\';
}

}  // namespace installer
