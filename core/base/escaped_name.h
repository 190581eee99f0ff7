#pragma once
// Names as a front end shows them: a folder or file name, an origin.txt, a path, on one line
// and never taken for a terminal's controls.

#include <string>
#include <string_view>

namespace installer {

// `utf8` with every character that could move the cursor, break the line or turn the text's
// direction written as an escape: C0 (U+0000..U+001F), DEL and any byte that is not part of
// well-formed UTF-8 as \xHH; C1 (U+0080..U+009F), U+2028, U+2029 and the bidi controls
// (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) as \uHHHH (upper-case hex). A
// backslash is written \\ when what follows it would otherwise read as a sequence (\xHH,
// \uHHHH, or another backslash), so that distinct names never come out alike; any other
// backslash stays single (a Windows path reads as it is). Everything else is kept.
std::string escaped_name(std::string_view utf8);

// True when `bytes` is well-formed UTF-8 (no overlong form, surrogate or value past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes in lower-case hexadecimal, two digits each ("Bad\xff" gives "426164ff").
std::string hex_bytes(std::string_view bytes);

}  // namespace installer
