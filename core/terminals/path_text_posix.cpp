#include "terminals/path_text.h"

namespace installer {

char terminal_path_separator() { return '/'; }

std::string_view last_name_of(std::string_view path_text) {
  const std::size_t slash = path_text.rfind('/');
  return slash == std::string_view::npos ? path_text : path_text.substr(slash + 1);
}

}  // namespace installer
