#pragma once
// What base/atomic_file.cpp asks of its platform half.

#include <system_error>

namespace installer {

// The running process's id, as the temporary names carry it.
unsigned long current_process_id();

// True when a create failed only because the name is taken.
bool is_name_taken_error(std::error_code error);

}  // namespace installer
