#include "terminals/origin_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/text.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::TempDir;
using test::TempDirTest;
using test::write_bytes;

using namespace std::string_literals;

// UTF-16 code units as bytes in either order, optionally behind the matching mark.
std::string utf16_bytes(std::u16string_view units, bool big_endian, bool with_mark) {
  // With the s suffix both branches are strings of one type, and the mark is two raw bytes,
  // written in the same order as the units that follow.
  std::string bytes = with_mark ? (big_endian ? "\xFE\xFF"s : "\xFF\xFE"s) : ""s;
  for (const char16_t unit : units) {
    // Each unit is split by value, not copied from memory, so the result is the same whatever the
    // byte order of the machine. For U+0416 high is 0x04 and low is 0x16.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

std::string utf16le(std::u16string_view units) { return utf16_bytes(units, false, true); }
std::string utf16be(std::u16string_view units) { return utf16_bytes(units, true, true); }
std::string utf16le_without_mark(std::u16string_view units) { return utf16_bytes(units, false, false); }

// ---------------------------------------------------------------------------------------
// origin.txt bytes -> display name, through get_broker_name on a real terminal folder.

constexpr const char* FOLDER = "Terminal-0A1B";
// Repeats the name in FOLDER, so the two must change together. It must also stay above
// ORIGIN_CASES, which copies it: objects in one source file are initialized in the order they are
// defined.
const std::string FALLBACK = "Unknown (Terminal-0A1B)";

struct OriginCase {
  const char* label;
  // An absent value differs from an empty string: an empty file gives the empty name, a missing
  // file the fallback.
  std::optional<std::string> bytes;  // nothing: no origin.txt at all
  std::string expected;
};

// GoogleTest prints parameters with this; the label is readable where the raw bytes would not be.
std::ostream& operator<<(std::ostream& out, const OriginCase& c) { return out << c.label; }

// A marked file that fails as UTF-16 fails as UTF-8 too, since 0xFF and 0xFE never occur there:
// OddLength has 2 + 24 + 1 = 27 bytes and falls back. Without a mark, "Theta" is valid UTF-8 with
// zero bytes between its letters, and the name starts right after the byte 0x5C, with that unit's
// zero. "Ä" is C4 00 there, a lead byte without its continuation, hence the fallback. The s suffix
// keeps zero bytes inside literals.
const std::vector<OriginCase> ORIGIN_CASES = {
    // Empty text and marks only: the UTF-16 reading succeeds with the empty text.
    {"EmptyFile", ""s, ""},
    {"LittleEndianMarkOnly", "\xFF\xFE"s, ""},
    {"BigEndianMarkOnly", "\xFE\xFF"s, ""},
    {"MissingFile", std::nullopt, FALLBACK},

    // UTF-16 with a mark.
    {"LittleEndianWithLineEnd", utf16le(u"C:\\Program Files\\Alpha Markets MT5\r\n"), "Alpha Markets MT5"},
    {"BigEndianWithLineEnd", utf16be(u"D:\\MT5\\Beta Broker\n"), "Beta Broker"},
    {"LittleEndianNonAsciiAndPair", utf16le(u"C:\\Program Files\\Брокер 😀"), "Брокер 😀"},
    {"BigEndianNonAsciiAndPair", utf16be(u"C:\\Program Files\\Брокер 😀"), "Брокер 😀"},
    {"LaterMarkIsACharacter", utf16le(u"C:\\x\\\xFEFFGamma"), "\xEF\xBB\xBFGamma"},
    {"OddLength", utf16le(u"C:\\MT5\\Delta") + "A", FALLBACK},
    {"OddLengthMarkOnly", "\xFF\xFE\x41"s, FALLBACK},
    {"UnpairedHighSurrogate", utf16le(std::u16string{u'A', 0xD800, u'B'}), FALLBACK},
    {"HighSurrogateAtEnd", utf16be(std::u16string{u'A', 0xDBFF}), FALLBACK},
    {"UnpairedLowSurrogate", utf16le(std::u16string{u'A', 0xDC00, u'B'}), FALLBACK},
    {"ReversedSurrogatePair", utf16be(std::u16string{0xDC00, 0xD800}), FALLBACK},

    // UTF-8, with and without its mark; the mark stays a character.
    {"Utf8EvenLength", "C:\\MT5\\Epsilon12"s, "Epsilon12"},
    {"Utf8OddLength", "C:\\MT5\\Epsilon1"s, "Epsilon1"},
    {"Utf8OneByte", "Z"s, "Z"},
    {"Utf8MarkWithSeparator", "\xEF\xBB\xBF" "C:\\MT5\\Zeta"s, "Zeta"},
    {"Utf8MarkWithoutSeparator", "\xEF\xBB\xBFZeta"s, "\xEF\xBB\xBFZeta"},
    {"Utf8NonAscii", "C:\\Program Files\\Übersee Börse\r\n"s, "Übersee Börse"},
    {"Utf8ZeroByteKept", "C:\\MT5\\Eta\0"s, "Eta\0"s},

    // UTF-16 without a mark: read as UTF-8 when its bytes happen to be well-formed.
    {"Utf16WithoutMarkAscii", utf16le_without_mark(u"C:\\A\\Theta"), "\0T\0h\0e\0t\0a\0"s},
    {"Utf16WithoutMarkNonAscii", utf16le_without_mark(u"C:\\A\\Äta"), FALLBACK},

    // Ill-formed UTF-8 (and no UTF-16 mark).
    {"Utf8Truncated", "C:\\MT5\\Iota\xC3"s, FALLBACK},
    {"Utf8Overlong", "C:\\MT5\\\xC0\xAF"s, FALLBACK},
    {"Utf8EncodedSurrogate", "C:\\MT5\\\xED\xA0\x80"s, FALLBACK},
    {"Utf8AboveLastCodePoint", "C:\\MT5\\\xF4\x90\x80\x80"s, FALLBACK},

    // Line ends: the whole trimmed text counts, line feeds included.
    {"SeveralLines", "C:\\One\\First\r\nD:\\Two\\Second\r\n"s, "Second"},
    {"LoneCarriageReturnInside", "C:\\Dir\\Kappa\rmore\r\n"s, "Kappa\nmore"},
    {"CrLfInsideUtf16", utf16le(u"C:\\Dir\\Lambda\r\nmore"), "Lambda\nmore"},

    // Path rules.
    {"TrailingBackslash", "C:\\MT5\\"s, ""},
    {"TrailingSlash", "C:/MT5/"s, ""},
    {"TrailingSeparatorBeforeWhiteSpace", "C:\\MT5\\ \t\r\n"s, ""},
    {"DriveOnly", "C:"s, ""},
    {"DriveWithSeparator", "d:\\"s, ""},
    {"DriveRelative", "C:Mu"s, "Mu"},
    {"ShareOnly", "\\\\server\\share"s, ""},
    {"PathOnShare", "\\\\server\\share\\MT5 Nu"s, "MT5 Nu"},
    {"ShareWithSlashes", "//server/share"s, ""},
    {"NoSeparator", "Xi"s, "Xi"},
    {"MixedSeparators", "C:\\a/b\\Omicron"s, "Omicron"},

    // Trimming: only the ends of the whole text, by the white space rule.
    {"SpacesBeforeNameKept", "C:\\MT5\\   Pi"s, "   Pi"},
    {"IdeographicAndNoBreakSpaceTrimmed", "\u3000\u00A0C:\\MT5\\Rho\u00A0\u3000"s, "Rho"},
    {"WideSpacesTrimmedInUtf16", utf16le(u"\u3000C:\\X\\Sigma\u00A0\u2029"), "Sigma"},
    {"ZeroWidthSpaceKept", "C:\\MT5\\\u200BTau\u200B"s, "\u200BTau\u200B"},
    {"InnerWhiteSpaceKept", "C:\\MT5\\Up\u3000 silon"s, "Up\u3000 silon"},
};

class OriginFileTest : public ::testing::TestWithParam<OriginCase> {
 protected:
  // GoogleTest builds a new fixture for each parameter, so no case sees the origin.txt of another.
  TempDir dir;
};

// The folder is made in every case, so MissingFile tests an absent origin.txt and not an absent
// folder.
TEST_P(OriginFileTest, GivesDisplayName) {
  const OriginCase& c = GetParam();
  const fs::path folder = dir / FOLDER;
  fs::create_directories(folder);
  if (c.bytes) write_bytes(folder / "origin.txt", *c.bytes);

  EXPECT_EQ(get_broker_name(path_to_utf8(folder)), c.expected);
}

// The labels become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(OriginBytes, OriginFileTest, ::testing::ValuesIn(ORIGIN_CASES),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// ---------------------------------------------------------------------------------------
// The strict UTF-8 reading: every ill-formed sequence fails, every well-formed one decodes.

struct Utf8Case {
  const char* label;
  std::string bytes;
  // Keeps a failed reading apart from a successful one that gives the empty text, as the case
  // Empty does.
  std::optional<std::u32string> expected;  // nothing: the reading fails
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& c) { return out << c.label; }

// The good cases sit on the first and last code point of each sequence length, the bad ones just
// outside. C0 AF would work out as 0x2F, a slash that has a one-byte form, so it is overlong; F4
// 90 80 80 would be 0x110000, one past the last code point. A single bad sequence fails the whole
// text, even after good text.
const std::vector<Utf8Case> UTF8_CASES = {
    {"Empty", "", U""},
    {"ZeroByte", "a\0b"s, U"a\0b"s},
    {"MarkKept", "\xEF\xBB\xBFx", U"\uFEFFx"},
    {"LastOneByte", "\x7F", U"\x7F"},
    {"FirstTwoByte", "\xC2\x80", U"\x80"},
    {"LastTwoByte", "\xDF\xBF", U"\x7FF"},
    {"FirstThreeByte", "\xE0\xA0\x80", U"\x800"},
    {"BeforeSurrogates", "\xED\x9F\xBF", U"\xD7FF"},
    {"AfterSurrogates", "\xEE\x80\x80", U"\xE000"},
    {"LastThreeByte", "\xEF\xBF\xBF", U"\xFFFF"},
    {"FirstFourByte", "\xF0\x90\x80\x80", U"\x10000"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", U"\x10FFFF"},

    {"OverlongSlashTwoBytes", "\xC0\xAF", std::nullopt},
    {"OverlongC1", "\xC1\xBF", std::nullopt},
    {"OverlongThreeBytes", "\xE0\x80\xAF", std::nullopt},
    {"OverlongThreeBytesHigh", "\xE0\x9F\xBF", std::nullopt},
    {"OverlongFourBytes", "\xF0\x80\x80\xAF", std::nullopt},
    {"OverlongFourBytesHigh", "\xF0\x8F\xBF\xBF", std::nullopt},
    {"HighSurrogate", "\xED\xA0\x80", std::nullopt},
    {"LowSurrogate", "\xED\xBF\xBF", std::nullopt},
    {"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", std::nullopt},
    {"AboveLastCodePoint", "\xF4\x90\x80\x80", std::nullopt},
    {"LeadF5", "\xF5\x80\x80\x80", std::nullopt},
    {"LeadF7", "\xF7\xBF\xBF\xBF", std::nullopt},
    {"FiveByteForm", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"SixByteForm", "\xFC\x84\x80\x80\x80\x80", std::nullopt},
    {"ByteFE", "\xFE", std::nullopt},
    {"ByteFF", "\xFF", std::nullopt},
    {"LoneContinuation", "a\x80", std::nullopt},
    {"TruncatedTwoByte", "\xC3", std::nullopt},
    {"TruncatedThreeByte", "\xE2\x82", std::nullopt},
    {"TruncatedFourByte", "\xF0\x9F\x98", std::nullopt},
    {"BadContinuation", "\xE2\x28\xA1", std::nullopt},
    {"AsciiInsideSequence", "\xC3\x41", std::nullopt},
    {"IllFormedAfterGoodText", "good text\xC3\x28", std::nullopt},
};

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, DecodesOnlyWellFormedText) {
  EXPECT_EQ(decode_utf8_strict(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8DecodeTest, ::testing::ValuesIn(UTF8_CASES),
                         [](const auto& test_info) { return std::string(test_info.param.label); });

// ---------------------------------------------------------------------------------------
// The pieces of the pipeline on their own.

TEST(Utf16Decode, MarkDecidesByteOrderAndIsDropped) {
  // No bytes at all need no mark: the result is the empty text, not a failure.
  EXPECT_EQ(decode_utf16_with_mark(""), U"");
  EXPECT_EQ(decode_utf16_with_mark(utf16le(u"Aä😀")), U"Aä😀");
  EXPECT_EQ(decode_utf16_with_mark(utf16be(u"Aä😀")), U"Aä😀");
  // Only the first mark is taken away; a second one is kept as the character U+FEFF.
  EXPECT_EQ(decode_utf16_with_mark("\xFF\xFE\xFF\xFE"), U"\uFEFF");
}

// Half a mark and the three-byte UTF-8 mark do not count either. This failure is what leaves
// unmarked files to the UTF-8 reading.
TEST(Utf16Decode, FailsWithoutMarkEvenForValidUnits) {
  EXPECT_EQ(decode_utf16_with_mark(utf16le_without_mark(u"ab")), std::nullopt);
  EXPECT_EQ(decode_utf16_with_mark("\xFF"), std::nullopt);
  EXPECT_EQ(decode_utf16_with_mark("\xFE"), std::nullopt);
  EXPECT_EQ(decode_utf16_with_mark("\xEF\xBB\xBF"), std::nullopt);
}

TEST(LineEnds, CrLfAndLoneCrBecomeLf) {
  EXPECT_EQ(normalize_line_ends(U"a\r\nb\rc\nd"), U"a\nb\nc\nd");
  // Taken from the left: CR, CR LF, LF, CR. The pair counts once, so five characters become four
  // line feeds.
  EXPECT_EQ(normalize_line_ends(U"\r\r\n\n\r"), U"\n\n\n\n");
  // LF before CR is no pair, so both count.
  EXPECT_EQ(normalize_line_ends(U"\n\r"), U"\n\n");
}

struct ComponentCase {
  std::u32string text;
  std::u32string expected;
};

// A drive or a network prefix is cut off before the last separator is looked for. In
// \\server\share both names belong to the prefix and nothing is left, while \\server alone is no
// prefix and gives "server". Either slash works in a prefix, as "\\/server/share\\x" shows. "Ä:b"
// keeps its colon, since the letter before it is no drive letter.
TEST(LastPathComponent, FollowsWindowsPathRules) {
  const std::vector<ComponentCase> cases = {
      {U"", U""},
      {U"name", U"name"},
      {U"a\\b/c", U"c"},
      {U"C:", U""},
      {U"z:/", U""},
      {U"C:name", U"name"},
      {U"C:\\dir\\", U""},
      {U"C:\\dir\\\\", U""},
      {U"1:name", U"1:name"},           // a digit is no drive letter
      {U"\\\\server\\share", U""},
      {U"\\/server/share\\x", U"x"},
      {U"\\\\server", U"server"},        // no share name: no network prefix
      {U"\\\\server\\\\x", U"x"},        // empty share name: no network prefix
      {U"\\\\\\share", U"share"},        // empty server name: no network prefix
      {U"\\name", U"name"},
      {U"ü\\Ä:b", U"Ä:b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(last_path_component(c.text), c.expected) << to_utf8(c.text);
    // The UTF-8 form must give the same answer as the UTF-32 one, so each case runs through both.
    EXPECT_EQ(last_path_component_utf8(to_utf8(c.text)), to_utf8(c.expected)) << to_utf8(c.text);
  }
}

// ---------------------------------------------------------------------------------------
// get_broker_name when origin.txt is there but cannot be read as a file.

class BrokerNameTest : public TempDirTest {};

// The name origin.txt exists here but is a folder, so there are no bytes to read.
TEST_F(BrokerNameTest, FolderNamedOriginGivesFallback) {
  fs::create_directories(dir / "Broker" / "origin.txt");
  EXPECT_EQ(get_broker_name(path_to_utf8(dir / "Broker")), "Unknown (Broker)");
}

TEST_F(BrokerNameTest, MissingTerminalFolderGivesFallbackWithItsOwnName) {
  // path_from_utf8 is needed because a path built from a plain narrow string is read in the native
  // encoding, which on Windows need not be UTF-8.
  EXPECT_EQ(get_broker_name(path_to_utf8(dir / path_from_utf8("Нет такой папки"))), "Unknown (Нет такой папки)");
}

TEST_F(BrokerNameTest, FallbackUsesThePlatformsPathRules) {
  if (test::on_windows()) {
    EXPECT_EQ(get_broker_name("C:\\nowhere\\x/Folder"), "Unknown (Folder)");
    EXPECT_EQ(get_broker_name("Q:"), "Unknown ()");
  } else {
    // A backslash is an ordinary character of a POSIX folder name.
    fs::create_directories(dir / "a\\b");
    EXPECT_EQ(get_broker_name(dir.text() + "/a\\b"), "Unknown (a\\b)");
  }
}

// A link to a readable file works like the file itself, and a link whose target is gone counts as
// a missing file.
TEST_F(BrokerNameTest, OriginReachedThroughLink) {
  write_bytes(dir / "elsewhere.txt", utf16le(u"C:\\MT5\\Linked Broker\r\n"));
  fs::create_directories(dir / "Broker");
  std::error_code error;
  fs::create_symlink(dir / "elsewhere.txt", dir / "Broker" / "origin.txt", error);
  // Some systems do not let every user make symbolic links, so a failure of the first one skips
  // the test. Once that one is made, the second has to succeed as well.
  if (error) GTEST_SKIP() << "symbolic links cannot be made here: " << error.message();
  fs::create_directories(dir / "Broken");
  fs::create_symlink(dir / "gone.txt", dir / "Broken" / "origin.txt", error);
  ASSERT_FALSE(error);

  EXPECT_EQ(get_broker_name(path_to_utf8(dir / "Broker")), "Linked Broker");
  EXPECT_EQ(get_broker_name(path_to_utf8(dir / "Broken")), "Unknown (Broken)");
}

TEST_F(BrokerNameTest, UnreadableOriginGivesFallback) {
  // Root may read a file whatever its mode, so the test means something only where those rights
  // can be dropped.
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process without root's override rights (Linux only)";
  write_bytes(dir / "Broker" / "origin.txt", "C:\\MT5\\Hidden Broker");
  fs::permissions(dir / "Broker" / "origin.txt", fs::perms::none);
  const std::string folder = path_to_utf8(dir / "Broker");

  // The reading happens in the child, and its answer comes back as an optional: a child that gives
  // no result fails the comparison too.
  EXPECT_EQ(test::run_without_overrides([&] { return get_broker_name(folder); }), "Unknown (Broker)");
}

}  // namespace
}  // namespace installer
