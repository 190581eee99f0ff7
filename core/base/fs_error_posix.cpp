// The POSIX half of base/fs_error_platform.h and of last_system_error (base/fs_error.h).
#include "base/fs_error.h"
#include "base/fs_error_platform.h"

#include <cerrno>

namespace installer {

bool is_windows_error(std::error_code, int) { return false; }

std::optional<std::string> system_description(std::error_code) { return std::nullopt; }

std::error_code last_system_error() { return std::error_code(errno, std::generic_category()); }

}  // namespace installer
