#pragma once

#include <filesystem>

namespace installer {

// The folder that holds the running executable, whatever the working folder.
std::filesystem::path resolve_program_dir();

}  // namespace installer
