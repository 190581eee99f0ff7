// The bytes of installer_config.json as the store writes them, and reading them back.

#include "config/config_format.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace installer {

// Failure messages show the lists as JSON rather than as raw bytes.
static void PrintTo(const FileLists& lists, std::ostream* out) { *out << "\n" << serialize_config(lists); }

namespace {

// The lines joined by carriage return and line feed, none after the last.
std::string crlf_lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    // The separator goes in front of a line, and only once some text exists. An empty first line
    // would therefore add no line break, while an empty last line leaves the text ending in
    // "\r\n".
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

TEST(ConfigLayout, DefaultsGiveTheTwentyLineFile) {
  const std::string expected = crlf_lines({
      "{",
      R"(    "experts": [)",
      R"(        "Vormalin_Core.ex5",)",
      R"(        "Vormalin_Lite_Edge.ex5")",
      R"(    ],)",
      R"(    "indicators": [)",
      R"(        "Ribbon_Mesh_Overlay2.ex5",)",
      R"(        "Ribbon_Mesh_Overlay.ex5",)",
      R"(        "Signal_Meter_Full.ex5",)",
      R"(        "Session_Heat_Board.ex5",)",
      R"(        "Pivot_Levels_Map.ex5")",
      R"(    ],)",
      R"(    "scripts": [)",
      R"(        "Chart_Sweep.ex5")",
      R"(    ],)",
      R"(    "templates": [)",
      R"(        "Vormalin_Core_chart.tpl",)",
      R"(        "baseline.tpl")",
      R"(    ])",
      "}",
  });
  // The comparison covers the whole file byte for byte, so indentation, commas, key order and the
  // missing line break after the closing brace are all part of the format.
  EXPECT_EQ(serialize_config(DEFAULT_CONFIG), expected);
}

TEST(ConfigLayout, EmptyListsStayOnTheKeyLine) {
  const FileLists lists{
      .experts = {"Vormalin_Core.ex5", "Vormalin_Lite_Edge.ex5"},
      .indicators = {},
      .scripts = {"Chart_Sweep.ex5"},
      .templates = {},
  };
  // Both kinds of list are mixed here so that each comma is seen next to an empty and a filled
  // neighbour: "indicators" is empty and still takes its comma, "templates" is empty and last and
  // takes none.
  EXPECT_EQ(serialize_config(lists), crlf_lines({
                                         "{",
                                         R"(    "experts": [)",
                                         R"(        "Vormalin_Core.ex5",)",
                                         R"(        "Vormalin_Lite_Edge.ex5")",
                                         R"(    ],)",
                                         R"(    "indicators": [],)",
                                         R"(    "scripts": [)",
                                         R"(        "Chart_Sweep.ex5")",
                                         R"(    ],)",
                                         R"(    "templates": [])",
                                         "}",
                                     }));
  EXPECT_EQ(serialize_config(FileLists{}), crlf_lines({
                                               "{",
                                               R"(    "experts": [],)",
                                               R"(    "indicators": [],)",
                                               R"(    "scripts": [],)",
                                               R"(    "templates": [])",
                                               "}",
                                           }));
}

FileLists only_scripts(std::vector<std::string> names) {
  return FileLists{.experts = {}, .indicators = {}, .scripts = std::move(names), .templates = {}};
}

// The file holding one name under "scripts" and nothing else, as the writer lays it out.
std::string file_with_one_script(const std::string& quoted_name) {
  // The empty last item makes the first part end in "\r\n" after the opening bracket, so the name
  // starts on a line of its own with eight spaces. The name must come in with its quotes and
  // escapes already in place.
  return crlf_lines({"{", R"(    "experts": [],)", R"(    "indicators": [],)", R"(    "scripts": [)", ""}) +
         "        " + quoted_name + "\r\n" + crlf_lines({R"(    ],)", R"(    "templates": [])", "}"});
}

TEST(ConfigEscaping, EveryControlCharacterIsEscapedInLowerCase) {
  std::string name;
  // Counting starts at 0, so the name begins with a NUL. Appending single characters keeps it,
  // where a C string would end there.
  for (int c = 0; c < 0x20; ++c) name += static_cast<char>(c);
  const std::string escaped =
      R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
      R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d\u001e\u001f")";
  EXPECT_EQ(serialize_config(only_scripts({name})), file_with_one_script(escaped));
}

TEST(ConfigEscaping, QuoteAndBackslashEscapedEverythingElseWrittenAsItself) {
  // Slash, DEL, Latin letters, a line separator and a four-byte character go out unchanged.
  const std::string name = "Sub\\\"Q\"/Chart\x7F_Vormalin_Ünïcode_\xE2\x80\xA8_\xF0\x9F\x98\x80.ex5";
  // This is an ordinary literal because it needs real bytes such as 0x7F next to the JSON escapes.
  // Each backslash of the output is thus written twice: the name's \" becomes \\\" in the file.
  const std::string quoted = "\"Sub\\\\\\\"Q\\\"/Chart\x7F_Vormalin_Ünïcode_\xE2\x80\xA8_\xF0\x9F\x98\x80.ex5\"";
  EXPECT_EQ(serialize_config(only_scripts({name})), file_with_one_script(quoted));
  EXPECT_EQ(serialize_config(only_scripts({"Experts\\Sub\\Core.ex5"})),
            file_with_one_script(R"("Experts\\Sub\\Core.ex5")"));
}

// Names reach the writer as UTF-8; should bytes that are not slip through, each ill-formed
// sequence is written as U+FFFD, so the file stays one that the reader accepts with every
// other name intact (written raw, they would make the whole file unreadable).
TEST(ConfigEscaping, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The number of replacements follows from where a sequence stops being possible. E2 82 is a good
  // start that breaks off, so both bytes give one U+FFFD. After ED the byte A0 is not allowed, so
  // ED, A0 and 80 give one each.
  const struct {
    const char* label;
    std::string name;
    std::string written;
  } cases[] = {
      {"Latin-1 byte", "Vormalin_\xDCnicode.ex5", "Vormalin_" + replacement + "nicode.ex5"},
      {"lone continuation byte", "a\x80" "b.ex5", "a" + replacement + "b.ex5"},
      {"truncated sequence at the end", "c.ex5\xE2\x82", "c.ex5" + replacement},
      {"encoded surrogate", "\xED\xA0\x80.ex5", replacement + replacement + replacement + ".ex5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The good name in front shows that a damaged neighbour does not cost the rest of the list.
    const std::string bytes = serialize_config(only_scripts({"kept.ex5", c.name}));
    const auto parsed = parse_config(bytes);
    ASSERT_TRUE(parsed.has_value()) << bytes;
    EXPECT_EQ(parsed->scripts, (std::vector<std::string>{"kept.ex5", c.written}));
    // Writing the repaired name gives the same bytes, so a file read and saved again does not
    // change once more.
    EXPECT_EQ(bytes, serialize_config(only_scripts({"kept.ex5", c.written})));
  }
}

TEST(ConfigRoundTrip, TrickyNamesReadBackExactly) {
  // Each name here could be lost by a layer that trims, normalises separators, removes duplicates
  // or stops at a NUL. The explicit length 12 keeps all of "nul\0byte.ex5". The name that starts
  // with a backslash and u0041 must have its backslash doubled, or it would read back as "A".
  const FileLists lists{
      .experts = {"", " ", "  padded.ex5  ", "Sub\\Core.ex5", "Sub/Core.ex5", "C:\\Kit\\Core.ex5"},
      .indicators = {"q\"uote.ex5", std::string("nul\0byte.ex5", 12), "ctl\x01\x1F\x7F.ex5", "line\r\nbreak.ex5",
                     "dup.ex5", "dup.ex5"},
      .scripts = {},
      .templates = {"Vormalin_Ünïcode.tpl", "指标.tpl", "\xE2\x80\xA8\xE2\x80\xA9", "\xEF\xBB\xBF" "mark.tpl",
                    "\\u0041 stays text", "\xF0\x9F\x98\x80.tpl", "\t\v\f"},
  };
  const std::string bytes = serialize_config(lists);
  const auto parsed = parse_config(bytes);
  ASSERT_TRUE(parsed.has_value()) << bytes;
  EXPECT_EQ(*parsed, lists);
  EXPECT_EQ(serialize_config(*parsed), bytes);
}

TEST(ConfigRoundTrip, EveryListShapeReadsBack) {
  // Besides all empty and the defaults, only the first or only the last list is filled, which are
  // the two ends of the comma and bracket layout.
  for (const FileLists& lists : {FileLists{}, DEFAULT_CONFIG,
                                 FileLists{.experts = {"only.ex5"}, .indicators = {}, .scripts = {}, .templates = {}},
                                 FileLists{.experts = {}, .indicators = {}, .scripts = {}, .templates = {"a.tpl"}}}) {
    const auto parsed = parse_config(serialize_config(lists));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, lists);
  }
}

}  // namespace
}  // namespace installer
