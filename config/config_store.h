#pragma once
// installer_config.json in the program folder: load (never fails) and save.

#include <filesystem>
#include <iostream>
#include <ostream>

#include "config/file_lists.h"

namespace installer {

inline constexpr char CONFIG_FILENAME[] = "installer_config.json";

std::filesystem::path config_path(const std::filesystem::path& program_dir);

// The lists of the file in `program_dir`. A missing file is written with the defaults;
// any failure to read or understand the file gives a copy of the defaults, silently.
FileLists load_config(const std::filesystem::path& program_dir, std::ostream& diagnostics = std::cout);

// Replaces the file's whole content in one step. On failure writes one diagnostic line
// with the system's description and returns false; the old file stays as it was.
bool save_config(const std::filesystem::path& program_dir, const FileLists& lists,
                 std::ostream& diagnostics = std::cout);

}  // namespace installer
