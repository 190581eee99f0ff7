#pragma once
// How the platform's file system compares names: Windows (NTFS) without regard to case,
// Linux by their bytes.

#include <string>
#include <string_view>

namespace installer {

// True where two names that differ only in case name the same file.
bool platform_ignores_name_case();

// A kit entry as the platform compares it: `\` read as `/`, folded (base/case_folding.h)
// where names ignore case.
std::string comparable_entry(std::string_view entry);

}  // namespace installer
