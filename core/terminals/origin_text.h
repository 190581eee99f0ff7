#pragma once
// Turning the bytes of a terminal's origin.txt into its display name. Pure functions.

#include <optional>
#include <string>
#include <string_view>

namespace installer {

// Strict UTF-16 reading: the empty file gives the empty text; FF FE starts little-endian and
// FE FF big-endian text (the mark is dropped); anything else, an odd byte count after the
// mark, or an unpaired surrogate fails.
std::optional<std::u32string> decode_utf16_with_mark(std::string_view bytes);

// Strict UTF-8 reading (no overlong forms, no surrogates, nothing above U+10FFFF). A UTF-8
// mark stays as U+FEFF and a zero byte as U+0000.
std::optional<std::u32string> decode_utf8_strict(std::string_view bytes);

// CR LF and lone CR become LF.
std::u32string normalize_line_ends(std::u32string_view text);

// The last component by the Windows path rules: a drive letter with its colon or a
// \\server\share prefix is set aside; `\` and `/` both separate; a trailing separator
// gives the empty text.
std::u32string_view last_path_component(std::u32string_view text);
// The same rules on UTF-8 text (every character they look at is ASCII).
std::string_view last_path_component_utf8(std::string_view utf8);

// The display name from the bytes of origin.txt, or nothing when both readings fail:
// the last component of the trimmed, line-end-normalised text, as UTF-8.
std::optional<std::string> display_name_from_origin(std::string_view bytes);

// The installation folder that origin.txt names: its trimmed, line-end-normalised text as
// UTF-8, or nothing when both readings fail or it is empty or more than one line.
std::optional<std::string> installation_folder_from_origin(std::string_view bytes);

}  // namespace installer
