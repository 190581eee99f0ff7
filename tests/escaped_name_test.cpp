// Names as the front ends show them: one line each, never a terminal's controls, and two
// distinct names never alike.

#include "base/escaped_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace installer {
namespace {

using namespace std::string_literals;

struct Case {
  std::string name;
  std::string shown;
};

TEST(EscapedName, WritesControlsInvalidBytesAndBidiAsSequences) {
  const std::vector<Case> cases = {
      {"Roboforex MT5", "Roboforex MT5"},
      {"Tab\tID", "Tab\\x09ID"},
      {"a\0b"s, "a\\x00b"},
      {"\x1b[1A\x1b[2KInstalled", "\\x1B[1A\\x1B[2KInstalled"},
      {"vt\v ff\f del\x7f", "vt\\x0B ff\\x0C del\\x7F"},
      {"nel\xc2\x85", "nel\\u0085"},                    // C1 as a character
      {"line\xe2\x80\xa8sep\xe2\x80\xa9", "line\\u2028sep\\u2029"},
      {"\xe2\x80\xae" "5xe.exe", "\\u202E5xe.exe"},     // right-to-left override
      {"\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x81\xa6\xe2\x81\xa9", "\\u061C\\u200E\\u200F\\u2066\\u2069"},
      {"Bad\xff", "Bad\\xFF"},
      {"Bad\xfe", "Bad\\xFE"},
      {"\xc0\xaf overlong, \xed\xa0\x80 surrogate", "\\xC0\\xAF overlong, \\xED\\xA0\\x80 surrogate"},
      {"Bad\xc2", "Bad\\xC2"},                          // a sequence cut short
      {"Broker \xc3\xa4 \xe4\xb8\xad \xf0\x9f\x98\x80", "Broker \xc3\xa4 \xe4\xb8\xad \xf0\x9f\x98\x80"},
      {"C:\\Users\\ulrich\\AppData\\Roaming", "C:\\Users\\ulrich\\AppData\\Roaming"},  // Windows paths as they are
      {"literal \\x09", "literal \\\\x09"},             // a backslash that would begin a sequence
      {"literal \\u202E", "literal \\\\u202E"},
      {"not one \\x0g \\u12", "not one \\x0g \\u12"},
      {"\\\t", "\\\\\\x09"},                            // a backslash before an escaped character
      {"\\\\server\\share", "\\\\\\server\\share"},    // a backslash before a backslash
      {"end\\", "end\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped_name(c.name), c.shown) << c.shown;
}

// Reads an escaped name back, the way a reader of the output would.
std::string unescaped(const std::string& shown) {
  const auto hex = [](const std::string& digits) { return static_cast<unsigned>(std::stoul(digits, nullptr, 16)); };
  const auto hex_follows = [&](std::size_t from, std::size_t count) {
    if (from + count > shown.size()) return false;
    for (std::size_t k = from; k < from + count; ++k) {
      if (!std::isxdigit(static_cast<unsigned char>(shown[k]))) return false;
    }
    return true;
  };
  std::string name;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != '\\' || i + 1 == shown.size()) {
      name += shown[i];
    } else if (shown[i + 1] == '\\') {
      name += '\\';
      ++i;
    } else if (shown[i + 1] == 'x' && hex_follows(i + 2, 2)) {
      name += static_cast<char>(hex(shown.substr(i + 2, 2)));
      i += 3;
    } else if (shown[i + 1] == 'u' && hex_follows(i + 2, 4)) {
      const unsigned c = hex(shown.substr(i + 2, 4));
      if (c < 0x800) name += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
      else name += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
      i += 5;
    } else {
      name += '\\';
    }
  }
  return name;
}

TEST(EscapedName, DistinctNamesNeverPrintAlikeAndReadBack) {
  // Every string of up to three pieces from an alphabet of the troublesome ones.
  const std::vector<std::string> alphabet = {"\\", "x", "u", "09", "202E", "\t", "\xe2\x80\xae", "\xff", " ", "\xc2\x85"};
  std::vector<std::string> names = {""};
  for (int length = 0; length < 3; ++length) {
    const std::vector<std::string> shorter = names;
    for (const std::string& start : shorter) {
      for (const std::string& piece : alphabet) names.push_back(start + piece);
    }
  }
  std::set<std::string> distinct_names(names.begin(), names.end());
  std::set<std::string> shown;
  for (const std::string& name : distinct_names) {
    const std::string text = escaped_name(name);
    shown.insert(text);
    EXPECT_EQ(unescaped(text), name) << text;
    for (const char c : text) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << text;
  }
  EXPECT_EQ(shown.size(), distinct_names.size());
}

TEST(EscapedName, TellsWellFormedUtf8AndGivesItsBytes) {
  EXPECT_TRUE(is_valid_utf8("Broker \xc3\xa4 \xf0\x9f\x98\x80"));
  EXPECT_TRUE(is_valid_utf8(""));
  for (const char* bad : {"Bad\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe4\xb8"}) EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  EXPECT_EQ(hex_bytes("Bad\xff"), "426164ff");
  EXPECT_EQ(hex_bytes(""), "");
}

}  // namespace
}  // namespace installer
