#pragma once
// One environment variable of the process, as UTF-8.

#include <filesystem>
#include <optional>
#include <string>

#include "base/text.h"

namespace installer {

// The variable `name` (ASCII) as UTF-8, nothing when unset. POSIX: its bytes as they stand.
// Windows: from the process's own wide block (GetEnvironmentVariableW), never from the C
// runtime's copy, which may have been made from the narrow block through the ANSI code page.
std::optional<std::string> read_environment_variable(const char* name);

// The same variable as a path, built from its UTF-8.
inline std::optional<std::filesystem::path> read_environment_path(const char* name) {
  const std::optional<std::string> value = read_environment_variable(name);
  if (!value) return std::nullopt;
  return path_from_utf8(*value);
}

}  // namespace installer
