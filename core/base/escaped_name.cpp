#include "base/escaped_name.h"

#include <cstdint>
#include <vector>

namespace installer {

namespace {

constexpr char HEX_UPPER[] = "0123456789ABCDEF";

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the well-formed UTF-8 sequence at the start of `bytes` and its code point;
// length 0 when the first byte starts none.
struct Decoded {
  std::size_t length = 0;
  char32_t code_point = 0;
};

Decoded decode_first(std::string_view bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1Fu, lowest = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0Fu, lowest = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07u, lowest = 0x10000;
  else return {};
  if (bytes.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return {};
    value = value << 6 | (b(i) & 0x3Fu);
  }
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {length, value};
}

bool needs_escape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E ||
         c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void append_hex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += HEX_UPPER[(value >> shift) & 0xF];
}

// One piece of the input as it comes out: its text and how many input bytes it stands for.
struct Piece {
  std::string text;
  std::size_t length;
};

Piece piece_at(std::string_view rest) {
  const Decoded decoded = decode_first(rest);
  Piece piece{{}, decoded.length == 0 ? 1 : decoded.length};
  if (decoded.length == 0) {
    piece.text = "\\x";
    append_hex(piece.text, static_cast<unsigned char>(rest[0]), 2);
  } else if (needs_escape(decoded.code_point)) {
    piece.text = decoded.code_point < 0x80 ? "\\x" : "\\u";
    append_hex(piece.text, decoded.code_point, decoded.code_point < 0x80 ? 2 : 4);
  } else {
    piece.text.assign(rest.substr(0, decoded.length));
  }
  return piece;
}

// True when text that follows a backslash would make it read as the start of a sequence.
bool reads_as_sequence(std::string_view after) {
  const auto hex_run = [&](std::size_t count) {
    if (after.size() < count + 1) return false;
    for (std::size_t i = 1; i <= count; ++i) {
      if (!is_hex(after[i])) return false;
    }
    return true;
  };
  if (after.empty()) return false;
  return after[0] == '\\' || (after[0] == 'x' && hex_run(2)) || (after[0] == 'u' && hex_run(4));
}

}  // namespace

std::string escaped_name(std::string_view utf8) {
  // Nearly every name comes out as it went in: no backslash, nothing to escape. Such a name
  // is returned whole, without the pieces below (a list of a thousand terminals names each).
  bool plain = true;
  for (std::size_t i = 0; plain && i < utf8.size();) {
    const Decoded decoded = decode_first(utf8.substr(i));
    plain = decoded.length != 0 && decoded.code_point != U'\\' && !needs_escape(decoded.code_point);
    i += decoded.length;
  }
  if (plain) return std::string(utf8);
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < utf8.size();) {
    Piece piece = piece_at(utf8.substr(i));
    i += piece.length;
    pieces.push_back(std::move(piece));
  }
  // From the end, so that each backslash knows the first characters of what follows it.
  std::string upcoming;
  for (std::size_t k = pieces.size(); k-- > 0;) {
    std::string& text = pieces[k].text;
    if (text == "\\" && reads_as_sequence(upcoming)) text = "\\\\";
    upcoming = (text + upcoming).substr(0, 6);
  }
  std::string out;
  out.reserve(utf8.size());
  for (const Piece& piece : pieces) out += piece.text;
  return out;
}

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Decoded decoded = decode_first(bytes.substr(i));
    if (decoded.length == 0) return false;
    i += decoded.length;
  }
  return true;
}

std::string hex_bytes(std::string_view bytes) {
  static constexpr char HEX_LOWER[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += HEX_LOWER[byte >> 4];
    text += HEX_LOWER[byte & 0xF];
  }
  return text;
}

}  // namespace installer
