#include "terminals/folder_identity.h"

#include <string>

namespace installer {

std::string without_trailing_separators(std::string text) {
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
         !(text.size() == 3 && text[1] == ':'))  // "C:\" keeps its separator
    text.pop_back();
  return text;
}

bool is_inside_folder(const std::string& path_text, const std::string& parent_text) {
  if (parent_text.empty()) return false;
  const std::string parent = folder_key(parent_text);
  const std::string path = folder_key(path_text);
  if (path.size() <= parent.size() || path.compare(0, parent.size(), parent) != 0) return false;
  const char next = path[parent.size()];
  const char last = parent.back();
  return next == '/' || next == '\\' || last == '/' || last == '\\';
}

}  // namespace installer
