#pragma once
// What base/atomic_file.cpp asks of its platform half.

#include <system_error>

namespace installer {

// True when a create failed only because the name is taken.
bool is_name_taken_error(std::error_code error);

}  // namespace installer
