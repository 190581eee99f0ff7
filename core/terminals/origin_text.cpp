#include "terminals/origin_text.h"

#include <iterator>

#include <utf8cpp/utf8.h>

#include "base/text.h"

namespace installer {

namespace {

enum class ByteOrder { little_endian, big_endian };

constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t code_unit_at(std::string_view bytes, std::size_t index, ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[index]);
  const auto second = static_cast<unsigned char>(bytes[index + 1]);
  return order == ByteOrder::little_endian ? char32_t(second << 8 | first) : char32_t(first << 8 | second);
}

// Decodes UTF-16 text without its mark; nothing on an odd byte count or an unpaired surrogate.
std::optional<std::u32string> decode_utf16(std::string_view bytes, ByteOrder order) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u32string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const char32_t unit = code_unit_at(bytes, i, order);
    if (is_low_surrogate(unit)) return std::nullopt;
    if (!is_high_surrogate(unit)) {
      text += unit;
      continue;
    }
    i += 2;
    if (i >= bytes.size()) return std::nullopt;
    const char32_t low = code_unit_at(bytes, i, order);
    if (!is_low_surrogate(low)) return std::nullopt;
    text += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  return text;
}

constexpr bool is_separator(auto c) { return c == '\\' || c == '/'; }
constexpr bool is_ascii_letter(auto c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the `\\server\share` prefix (either separator, non-empty server and share
// names) at the start of `text`, or 0 when there is none.
template <typename Char>
std::size_t share_prefix_length(std::basic_string_view<Char> text) {
  if (text.size() < 2 || !is_separator(text[0]) || !is_separator(text[1])) return 0;
  std::size_t pos = 2;
  const std::size_t server_start = pos;
  while (pos < text.size() && !is_separator(text[pos])) ++pos;
  if (pos == server_start || pos == text.size()) return 0;
  const std::size_t share_start = ++pos;
  while (pos < text.size() && !is_separator(text[pos])) ++pos;
  return pos == share_start ? 0 : pos;
}

// Length of the leading drive: a drive letter with its colon, or a network share prefix.
template <typename Char>
std::size_t drive_length(std::basic_string_view<Char> text) {
  if (text.size() >= 2 && is_ascii_letter(text[0]) && text[1] == ':') return 2;
  return share_prefix_length(text);
}

template <typename Char>
std::basic_string_view<Char> last_component_of(std::basic_string_view<Char> text) {
  text.remove_prefix(drive_length(text));
  for (std::size_t i = text.size(); i > 0; --i) {
    if (is_separator(text[i - 1])) return text.substr(i);
  }
  return text;
}

}  // namespace

std::optional<std::u32string> decode_utf16_with_mark(std::string_view bytes) {
  if (bytes.empty()) return std::u32string();
  if (bytes.starts_with("\xFF\xFE")) return decode_utf16(bytes.substr(2), ByteOrder::little_endian);
  if (bytes.starts_with("\xFE\xFF")) return decode_utf16(bytes.substr(2), ByteOrder::big_endian);
  return std::nullopt;
}

std::optional<std::u32string> decode_utf8_strict(std::string_view bytes) {
  // utfcpp's validation rejects overlong forms, encoded surrogates and everything above
  // U+10FFFF; the tests hold it to that.
  if (!utf8::is_valid(bytes.begin(), bytes.end())) return std::nullopt;
  std::u32string text;
  text.reserve(bytes.size());
  utf8::unchecked::utf8to32(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

std::u32string normalize_line_ends(std::u32string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\r') {
      result += text[i];
      continue;
    }
    result += U'\n';
    if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
  }
  return result;
}

std::u32string_view last_path_component(std::u32string_view text) { return last_component_of(text); }

std::string_view last_path_component_utf8(std::string_view utf8) { return last_component_of(utf8); }

std::optional<std::string> display_name_from_origin(std::string_view bytes) {
  std::optional<std::u32string> text = decode_utf16_with_mark(bytes);
  if (!text) text = decode_utf8_strict(bytes);
  if (!text) return std::nullopt;
  const std::u32string normalized = normalize_line_ends(*text);
  return to_utf8(last_path_component(trim(std::u32string_view(normalized))));
}

std::optional<std::string> installation_folder_from_origin(std::string_view bytes) {
  std::optional<std::u32string> text = decode_utf16_with_mark(bytes);
  if (!text) text = decode_utf8_strict(bytes);
  if (!text) return std::nullopt;
  const std::u32string normalized = normalize_line_ends(*text);
  const std::u32string_view folder = trim(std::u32string_view(normalized));
  if (folder.empty() || folder.find(U'\n') != std::u32string_view::npos) return std::nullopt;
  return to_utf8(folder);
}

}  // namespace installer
