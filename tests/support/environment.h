#pragma once
// Changing the test process's own environment (support/platform_posix.cpp,
// support/platform_win32.cpp).

#include <optional>
#include <string>

namespace installer::test {

// Sets the variable `name` to `value` (UTF-8; wide text on Windows), or removes it when nothing.
void set_environment_variable(const std::string& name, const std::optional<std::string>& value);

}  // namespace installer::test
