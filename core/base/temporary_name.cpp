#include "base/temporary_name.h"

#include <string>

namespace fs = std::filesystem;

namespace installer {

fs::path temporary_name(const fs::path& name, std::string_view tag, unsigned n) {
  constexpr std::size_t MAX_NAME_UNITS = 160;  // leaves room for the rest under the 255 limit
  auto shortened = name.filename().native();
  if (shortened.size() > MAX_NAME_UNITS) shortened.resize(MAX_NAME_UNITS);
  fs::path temporary(".");
  temporary += shortened;
  temporary += "." + std::string(tag) + "." + std::to_string(n) + ".part";
  return temporary;
}

}  // namespace installer
