// The shared text helpers: the white space rule, trimming, splitting a box's text into
// names, and UTF-8 text as file-system paths.

#include "base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/failures.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

struct Encoded {
  char32_t code_point;
  const char* utf8;
};

// The 29 white space characters, each with its UTF-8 bytes written out by hand.
constexpr std::array<Encoded, 29> WHITE_SPACE = {{
    {0x0009, "\x09"},         {0x000A, "\x0A"},         {0x000B, "\x0B"},         {0x000C, "\x0C"},
    {0x000D, "\x0D"},         {0x001C, "\x1C"},         {0x001D, "\x1D"},         {0x001E, "\x1E"},
    {0x001F, "\x1F"},         {0x0020, "\x20"},         {0x0085, "\xC2\x85"},     {0x00A0, "\xC2\xA0"},
    {0x1680, "\xE1\x9A\x80"}, {0x2000, "\xE2\x80\x80"}, {0x2001, "\xE2\x80\x81"}, {0x2002, "\xE2\x80\x82"},
    {0x2003, "\xE2\x80\x83"}, {0x2004, "\xE2\x80\x84"}, {0x2005, "\xE2\x80\x85"}, {0x2006, "\xE2\x80\x86"},
    {0x2007, "\xE2\x80\x87"}, {0x2008, "\xE2\x80\x88"}, {0x2009, "\xE2\x80\x89"}, {0x200A, "\xE2\x80\x8A"},
    {0x2028, "\xE2\x80\xA8"}, {0x2029, "\xE2\x80\xA9"}, {0x202F, "\xE2\x80\xAF"}, {0x205F, "\xE2\x81\x9F"},
    {0x3000, "\xE3\x80\x80"},
}};

// Characters next to the white space ranges, or invisible, that must survive trimming.
constexpr std::array<Encoded, 16> NOT_WHITE_SPACE = {{
    {0x0000, ""},  // spelled out below: a literal cannot hold it in a C string
    {0x0008, "\x08"},
    {0x000E, "\x0E"},
    {0x001B, "\x1B"},
    {0x0021, "!"},
    {0x0084, "\xC2\x84"},
    {0x00A1, "\xC2\xA1"},
    {0x180E, "\xE1\xA0\x8E"},  // Mongolian vowel separator: white space in older Unicode
    {0x1FFF, "\xE1\xBF\xBF"},
    {0x200B, "\xE2\x80\x8B"},  // zero width space
    {0x2027, "\xE2\x80\xA7"},
    {0x202A, "\xE2\x80\xAA"},
    {0x2060, "\xE2\x81\xA0"},
    {0x3001, "\xE3\x80\x81"},
    {0xFEFF, "\xEF\xBB\xBF"},  // byte-order mark / zero width no-break space
    {0x1F600, "\xF0\x9F\x98\x80"},
}};

std::string bytes_of(const Encoded& e) { return e.code_point == 0 ? std::string(1, '\0') : std::string(e.utf8); }

TEST(WhiteSpace, EachOfTheTwentyNineCharactersIsTrimmedFromBothEndsOnly) {
  for (const Encoded& ws : WHITE_SPACE) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(ws.code_point));
    const std::string space = bytes_of(ws);
    EXPECT_TRUE(is_whitespace(ws.code_point));
    EXPECT_EQ(to_utf8(std::u32string(1, ws.code_point)), space);
    const std::string inner = "Vormalin" + space + "Core.ex5";
    EXPECT_EQ(trim(space + space + inner + space), inner);
    const std::u32string inner32 = U"Vormalin" + std::u32string(1, ws.code_point) + U"Core.ex5";
    EXPECT_EQ(trim(std::u32string(2, ws.code_point) + inner32 + std::u32string(1, ws.code_point)), inner32);
    EXPECT_TRUE(is_blank(space));
  }
}

TEST(WhiteSpace, AllTwentyNineTogetherTrimToTheTextBetween) {
  std::string all;
  for (const Encoded& ws : WHITE_SPACE) all += ws.utf8;
  const std::string inner = "a" + all + "b";
  EXPECT_EQ(trim(all + inner + all), inner);
  EXPECT_EQ(trim(all), "");
  EXPECT_TRUE(is_blank(all));
}

TEST(WhiteSpace, OtherCharactersAtTheEndsAreKept) {
  for (const Encoded& other : NOT_WHITE_SPACE) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(other.code_point));
    EXPECT_FALSE(is_whitespace(other.code_point));
    const std::string c = bytes_of(other);
    const std::string text = c + " name.ex5 " + c;
    EXPECT_EQ(trim(text), text);
    EXPECT_EQ(trim(" " + text + "\t"), text);
    EXPECT_FALSE(is_blank(c));
    const std::u32string text32 = other.code_point + std::u32string(U" n ") + other.code_point;
    EXPECT_EQ(trim(text32), text32);
  }
}

// Bytes that are not well-formed UTF-8 are never mistaken for (part of) a white space
// character, and trimming never cuts into them.
TEST(WhiteSpace, MalformedBytesAtTheEndsAreKept) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"\x85name", "\x85name"},                        // the second byte of U+0085 alone
      {"name\xA0", "name\xA0"},                        // the second byte of U+00A0 alone
      {"name\xC2", "name\xC2"},                        // a lead byte without its second byte
      {"\x80\x80name", "\x80\x80name"},                // the tail of U+3000 alone
      {"name\xE3\x80", "name\xE3\x80"},                // U+3000 cut short
      {"\xC0\xA0name\xC0\xA0", "\xC0\xA0name\xC0\xA0"},  // U+0020 in an overlong form
      {"\xE0\x80\xA0name", "\xE0\x80\xA0name"},        // U+0020 in a three-byte overlong form
      {"\xED\xA0\x80name", "\xED\xA0\x80name"},        // an encoded surrogate
      {" \xA0 ", "\xA0"},                              // real spaces go, the stray byte stays
      {"\xC2\xA0\xA0", "\xA0"},                        // U+00A0 goes, the stray byte after it stays
      {"\xE2\xC2\xA0", "\xE2"},                        // a broken lead before U+00A0 stays
  };
  for (const Case& c : cases) EXPECT_EQ(trim(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(CleanLines, SplitsAtLineFeedsTrimsAndDropsBlankLines) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"empty text", "", {}},
      {"only line feeds", "\n\n\n", {}},
      {"only blank lines", " \n\t\r\n\xE3\x80\x80\n", {}},
      {"one name without a line feed", "Vormalin_Core.ex5", {"Vormalin_Core.ex5"}},
      {"blank lines, spaces and tabs, empty last line",
       "\n  Vormalin_Core.ex5  \n\n\tChart_Sweep.ex5\t\n \t \nbaseline.tpl\n",
       {"Vormalin_Core.ex5", "Chart_Sweep.ex5", "baseline.tpl"}},
      {"CR LF line ends", "a.ex5\r\nb.ex5\r\nc.ex5\r\n", {"a.ex5", "b.ex5", "c.ex5"}},
      {"inner spaces kept", "  My Expert  Advisor.ex5 \n", {"My Expert  Advisor.ex5"}},
      {"duplicates kept in order", "b.ex5\na.ex5\nb.ex5\n", {"b.ex5", "a.ex5", "b.ex5"}},
      {"ideographic and no-break spaces trimmed", "\xE3\x80\x80" "a.ex5\xC2\xA0\n\xC2\xA0" "b.ex5\xE3\x80\x80",
       {"a.ex5", "b.ex5"}},
      {"a carriage return alone does not split", "a.ex5\rb.ex5", {"a.ex5\rb.ex5"}},
      {"a line separator does not split", "a.ex5\xE2\x80\xA8" "b.ex5", {"a.ex5\xE2\x80\xA8" "b.ex5"}},
      {"zero width space is part of a name", "\xE2\x80\x8B\n\xE2\x80\x8Bx.ex5", {"\xE2\x80\x8B", "\xE2\x80\x8Bx.ex5"}},
      {"non-ASCII names", "  Vormalin_Ünïcode.ex5\n指标.ex5 ", {"Vormalin_Ünïcode.ex5", "指标.ex5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(clean_lines(c.text), c.names) << c.what;
}

TEST(Utf8Text, CodePointsEncodeAndInvalidOnesBecomeReplacementCharacters) {
  EXPECT_EQ(to_utf8(U"A\u00DC\u6307\U0001F600"), "A\xC3\x9C\xE6\x8C\x87\xF0\x9F\x98\x80");
  EXPECT_EQ(to_utf8(std::u32string(1, U'\0')), std::string(1, '\0'));
  EXPECT_EQ(to_utf8(std::u32string{0xD800, U'x', 0xDFFF, 0x110000}), "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(to_utf8(std::u32string(1, 0x10FFFF)), "\xF4\x8F\xBF\xBF");
}

using Utf8Paths = test::TempDirTest;

// Kit names with letters beyond ASCII: the same text goes in and comes out, and the file
// made under that name is found again by the same name in a listing. On Windows the path
// holds the letters themselves (not their code-page bytes).
TEST_F(Utf8Paths, NonAsciiNamesRoundTripAndNameRealFiles) {
  const std::vector<std::string> names = {"Vormalin_Ünïcode.ex5", "Индикатор.ex5", "指标 模板.tpl",
                                          "\xF0\x9F\x98\x80.ex5"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const fs::path path = path_from_utf8(name);
    EXPECT_EQ(path_to_utf8(path), name);
    test::write_bytes(dir / path, name);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / path));
    EXPECT_EQ(test::read_bytes(dir / path), name);
  }
  if (test::on_windows()) {  // the wide names Windows is given
    EXPECT_EQ(path_from_utf8("Vormalin_Ünïcode.ex5").wstring(), L"Vormalin_\u00DCn\u00EFcode.ex5");
    EXPECT_EQ(path_from_utf8("\xF0\x9F\x98\x80.ex5").wstring(), L"\xD83D\xDE00.ex5");
  }
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) found.push_back(path_to_utf8(entry.path().filename()));
  std::sort(found.begin(), found.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
}

TEST(Utf8PathParts, SubFoldersJoinAndSplit) {
  const fs::path path = path_from_utf8("Ünï/Sub/Vormalin_Ünïcode.ex5");
  EXPECT_EQ(path_to_utf8(path.filename()), "Vormalin_Ünïcode.ex5");
  EXPECT_EQ(path_to_utf8(path.parent_path().filename()), "Sub");
  EXPECT_EQ(path_to_utf8(path.parent_path().parent_path()), "Ünï");
}

}  // namespace
}  // namespace installer
