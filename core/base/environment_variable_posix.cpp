#include "base/environment_variable.h"

#include <cstdlib>

namespace installer {

std::optional<std::string> read_environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace installer
