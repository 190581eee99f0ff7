#pragma once
// Comparing names without regard to case, the same in every language: Unicode's simple case
// folding (one character to one character; "Straße" and "STRASSE" stay apart, "ΣΊΣΥΦΟΣ"
// and "σίσυφος" meet). The table is made from Unicode's CaseFolding.txt by
// scripts/generate-case-folding.py, so the Windows build needs no library for it.

#include <string>
#include <string_view>

namespace installer {

// One code point folded; itself when it has no folding.
char32_t fold_case(char32_t c);

// The UTF-8 text with each character folded. Text that is not well-formed UTF-8 is returned
// as it is, so it compares by its bytes.
std::string fold_case(std::string_view utf8);

// True when the two UTF-8 texts are equal once folded.
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace installer
