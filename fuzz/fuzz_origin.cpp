// Any bytes as a terminal's origin.txt. The display name, when there is one, is valid UTF-8
// holding no separator and no carriage return, and does not end in white space. The UTF-8
// helpers on text (trim, last component) agree with their code point counterparts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "terminals/origin_text.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_origin: %s\n", what);
  std::abort();
}

// Strict UTF-8 decoding written from the Unicode standard's table of well-formed byte
// sequences, independent of the code under test. Nothing when the text is ill-formed.
std::optional<std::u32string> decode_well_formed(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < text.size()) {
    const unsigned lead = byte(i);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // range of the second byte
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) length = 3;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else return std::nullopt;
    if (i + length > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned b = byte(i + k);
      if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return std::nullopt;
      c = (c << 6) | (b & 0x3F);
    }
    out += c;
    i += length;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const std::optional<std::string> name = installer::display_name_from_origin(bytes)) {
    const std::optional<std::u32string> text = decode_well_formed(*name);
    if (!text) fail("the display name is not valid UTF-8");
    if (name->find_first_of("\\/\r") != std::string::npos) fail("the display name holds a separator or a CR");
    if (!text->empty() && installer::is_whitespace(text->back())) fail("the display name ends in white space");
  }

  // The same bytes as UTF-8 text, when they are: the strict reading agrees with the
  // independent one, and the byte-level helpers agree with the code point ones.
  const std::optional<std::u32string> reference = decode_well_formed(bytes);
  const std::optional<std::u32string> decoded = installer::decode_utf8_strict(bytes);
  if (reference != decoded) fail("decode_utf8_strict disagrees with the Unicode table");
  if (decoded) {
    if (installer::to_utf8(*decoded) != bytes) fail("to_utf8 does not give back the decoded bytes");
    if (installer::trim(bytes) != installer::to_utf8(installer::trim(std::u32string_view(*decoded))))
      fail("trim of UTF-8 text and trim of its code points differ");
    if (installer::last_path_component_utf8(bytes) != installer::to_utf8(installer::last_path_component(*decoded)))
      fail("last component of UTF-8 text and of its code points differ");
  }
  return 0;
}
