#pragma once
// Text helpers shared by the whole core: the white space rule, trimming, and the
// conversion between UTF-8 text and file-system paths.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

// The 29 white space characters: U+0009..U+000D, U+001C..U+001F, U+0020, U+0085,
// U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool is_whitespace(char32_t c);

// Removes white space from both ends of a UTF-8 text and from nowhere else.
// Bytes that are not well-formed UTF-8 count as non-white space.
std::string_view trim(std::string_view utf8);
std::u32string_view trim(std::u32string_view text);

// True when the text is empty after trimming.
bool is_blank(std::string_view utf8);

// Splits at every line feed, trims each piece and drops the empty ones; order and
// duplicates are kept.
std::vector<std::string> clean_lines(std::string_view utf8);

// UTF-8 text to a path and back, never through the ANSI code page on Windows.
std::filesystem::path path_from_utf8(std::string_view utf8);
std::string path_to_utf8(const std::filesystem::path& path);

// Code points to UTF-8 (lone surrogates become U+FFFD so the result is always valid).
std::string to_utf8(std::u32string_view text);

}  // namespace installer
