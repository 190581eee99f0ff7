#include "terminals/path_text.h"

#include "terminals/origin_text.h"

namespace installer {

char terminal_path_separator() { return '\\'; }

std::string_view last_name_of(std::string_view path_text) { return last_path_component_utf8(path_text); }

}  // namespace installer
