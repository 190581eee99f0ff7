#pragma once
// Entries of the file lists: file names relative to the program folder, with `\` and `/`
// both separating folder parts on every platform.

#include <filesystem>
#include <string>
#include <string_view>

#include "config/file_lists.h"

namespace installer {

// The folder of a category below a terminal data folder: MQL5/Experts, MQL5/Indicators,
// MQL5/Scripts or MQL5/Profiles/Templates.
std::filesystem::path category_folder(const std::filesystem::path& terminal_dir, Category category);

// False for an entry that is not a file name inside the program folder: one with a drive,
// a root, a `.` or `..` component, or nothing after its last separator. Blank entries are
// skipped elsewhere and count as valid here.
bool is_valid_entry(std::string_view entry);

// The part of an entry after its last `\` or `/`.
std::string_view entry_file_name(std::string_view entry);

// The kit file of an entry: the program folder joined with the entry's parts.
std::filesystem::path kit_file(const std::filesystem::path& program_dir, std::string_view entry);

// Where an entry lands in a category folder, and where uninstall looks for it: the
// category folder joined with the entry's last component.
std::filesystem::path installed_file(const std::filesystem::path& category_dir, std::string_view entry);

}  // namespace installer
