#include "base/text.h"

#include <optional>

namespace installer {

bool is_whitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

// Decodes the well-formed UTF-8 sequence of exactly `bytes`, or nothing.
std::optional<char32_t> decode_sequence(std::string_view bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const auto cont = [&](std::size_t i) { return (b(i) & 0xC0) == 0x80; };
  switch (bytes.size()) {
    case 1:
      if (b(0) < 0x80) return b(0);
      return std::nullopt;
    case 2:
      if (b(0) >= 0xC2 && b(0) <= 0xDF && cont(1)) return char32_t((b(0) & 0x1F) << 6 | (b(1) & 0x3F));
      return std::nullopt;
    case 3: {
      if ((b(0) & 0xF0) != 0xE0 || !cont(1) || !cont(2)) return std::nullopt;
      const char32_t c = char32_t((b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F));
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
      return c;
    }
    default:
      return std::nullopt;  // no white space character needs four bytes
  }
}

// Length in bytes of the white space character that starts `text`, or 0.
std::size_t leading_whitespace_length(std::string_view text) {
  for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n) {
    if (const auto c = decode_sequence(text.substr(0, n))) return is_whitespace(*c) ? n : 0;
  }
  return 0;
}

// Length in bytes of the white space character that ends `text`, or 0.
std::size_t trailing_whitespace_length(std::string_view text) {
  for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n) {
    if (const auto c = decode_sequence(text.substr(text.size() - n))) return is_whitespace(*c) ? n : 0;
  }
  return 0;
}

}  // namespace

std::string_view trim(std::string_view utf8) {
  while (const std::size_t n = leading_whitespace_length(utf8)) utf8.remove_prefix(n);
  while (const std::size_t n = trailing_whitespace_length(utf8)) utf8.remove_suffix(n);
  return utf8;
}

std::u32string_view trim(std::u32string_view text) {
  while (!text.empty() && is_whitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_whitespace(text.back())) text.remove_suffix(1);
  return text;
}

bool is_blank(std::string_view utf8) { return trim(utf8).empty(); }

std::vector<std::string> clean_lines(std::string_view utf8) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    const std::string_view piece = trim(utf8.substr(start, end - start));
    if (!piece.empty()) lines.emplace_back(piece);
    start = end + 1;
  }
  return lines;
}

std::filesystem::path path_from_utf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string path_to_utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string to_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace installer
