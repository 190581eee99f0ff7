// installer_config.json on disk: what a load makes of every kind of file, and how a save
// succeeds or fails without losing the old file.

#include "config/config_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/fs_error.h"
#include "base/text.h"
#include "config/config_format.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"


namespace fs = std::filesystem;

namespace installer {

// Failure messages show the lists as JSON rather than as raw bytes.
static void PrintTo(const FileLists& lists, std::ostream* out) { *out << "\n" << serialize_config(lists); }

namespace {

using test::read_bytes;
using test::tree_listing;
using test::write_bytes;

// A valid file that differs from the defaults in every list: what a failed save must keep.
const FileLists OLD_LISTS{
    .experts = {"Old_Expert.ex5"},
    .indicators = {},
    .scripts = {"Old_Script.ex5", "Old_Script.ex5"},
    .templates = {"Old.tpl"},
};

// Lists that a save writes in the tests: names that need care in every layer.
const FileLists NEW_LISTS{
    .experts = {"Vormalin_Ünïcode.ex5", "Sub\\Core.ex5", "  padded .ex5 "},
    .indicators = {"q\"uote.ex5", "tab\there.ex5"},
    .scripts = {},
    .templates = {"指标.tpl", "a/b.tpl"},
};

// The lists come in by value, so list_of changes the copy and the caller's lists, such as
// DEFAULT_CONFIG, stay as they are. The calls can be nested to replace more than one category.
FileLists with(FileLists lists, Category category, std::vector<std::string> names) {
  list_of(lists, category) = std::move(names);
  return lists;
}

FileLists defaults_with(Category category, std::vector<std::string> names) {
  return with(DEFAULT_CONFIG, category, std::move(names));
}

// Checks that `error` is a description, then the configuration file's path in quotes (not
// the name of some temporary file), on one line.
void expect_error_naming(const std::string& error, const fs::path& file, std::error_code expected) {
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
  // Comparing with the text of describe ties the message to both the path and the error code:
  // another code with another description fails here.
  EXPECT_EQ(error, describe(file, expected));
  const std::string quoted_path = "'" + path_to_utf8(file) + "'";
  // The 2 stands for the colon and space between description and path. An error made of those and
  // the quoted path alone has exactly that size and fails.
  EXPECT_GT(error.size(), quoted_path.size() + 2) << "no description: " << error;
}

// The lists of a load that must not have tried to write.
FileLists lists_of_quiet_load(const fs::path& program_dir) {
  LoadedConfig loaded = load_config(program_dir);
  // An empty write_error also fits a load that wrote the defaults and succeeded, as for a missing
  // file. Tests that must rule out a write compare the file or the folder listing as well.
  EXPECT_EQ(loaded.write_error, std::nullopt);
  // A member of a local object is not moved on return by itself, so the move is spelled out to
  // avoid a copy.
  return std::move(loaded.lists);
}

// ---------------------------------------------------------------------------------------
// Loading: one table of file bytes and the lists they give.

struct LoadCase {
  // This becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  std::string name;
  // A std::string rather than a C string, because some rows hold NUL bytes that have to reach the
  // file.
  std::string bytes;
  FileLists expected;
};

// GoogleTest finds this function by the argument's type and uses it wherever it prints the
// parameter, which would otherwise be a dump of raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

// The "expert" rows follow one rule: a string that is not blank goes to the front of the experts
// unless the same string, compared untrimmed, is already there. For ExpertWithMixedExperts, [1,
// "A.ex5", "Z.ex5"] first loses the number; "Z.ex5" is already in the rest, so the result stays A,
// Z. In ExpertWithExpertsNotAList the value 3 gives no list, and the defaults do not come in
// behind "Z.ex5": it stands alone.
std::vector<LoadCase> load_cases() {
  // D is expected both when the whole text is rejected and when an accepted object gives no usable
  // key. The lists cannot tell the two apart; AFileNotUsedSaysWhy does so through the problem
  // text.
  const FileLists D = DEFAULT_CONFIG;
  const Category E = Category::Experts;
  // Built by count, since appending the literal "\0" would add nothing: it reads as an empty C
  // string.
  const std::string NUL(1, '\0');
  return {
      // Not a JSON object in UTF-8 without a byte-order mark: the defaults.
      {"ByteOrderMark", "\xEF\xBB\xBF" R"({"experts": ["a.ex5"]})", D},
      {"EmptyFile", "", D},
      {"OnlyWhiteSpace", " \r\n\t", D},
      {"TruncatedJson", R"({"experts": ["a.ex5")", D},
      {"SingleQuotes", "{'experts': ['a.ex5']}", D},
      {"NotUtf8Latin1", "{\"experts\": [\"Vormalin_\xDCnicode.ex5\"]}", D},
      {"NotUtf8Overlong", "{\"experts\": [\"\xC0\xAF" "a.ex5\"]}", D},
      {"NotUtf8Surrogate", "{\"experts\": [\"\xED\xA0\x80.ex5\"]}", D},
      {"NotUtf8InKey", "{\"experts\": [], \"\xFF\": 1}", D},
      {"Utf16WithMark", std::string("\xFF\xFE{\0}\0", 6), D},
      {"TopLevelArray", R"([{"experts": ["a.ex5"]}])", D},
      {"TopLevelString", R"("a.ex5")", D},
      {"TopLevelNumber", "42", D},
      {"TopLevelTrue", "true", D},
      {"TopLevelFalse", "false", D},
      {"TopLevelNull", "null", D},
      {"LineComment", "// kit\n{\"experts\": [\"a.ex5\"]}", D},
      {"BlockComment", R"({"experts": /* mine */ ["a.ex5"]})", D},
      {"TrailingCommaInArray", R"({"experts": ["a.ex5",]})", D},
      {"TrailingCommaInObject", R"({"experts": ["a.ex5"],})", D},
      {"SecondValueAfterObject", R"({"experts": ["a.ex5"]} {})", D},
      {"NulAfterObject", R"({"experts": ["a.ex5"]})" + NUL, D},
      {"NulAndTextAfterObject", R"({"experts": ["a.ex5"]})" + NUL + "junk", D},
      {"RawTabInName", "{\"experts\": [\"a\tb.ex5\"]}", D},
      {"NotANumber", R"({"experts": NaN})", D},
      {"DeeplyNestedExtraKey",
       R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "experts": ["a.ex5"]})",
       defaults_with(E, {"a.ex5"})},

      // Objects: present keys count, absent keys take their defaults.
      {"EmptyObject", "{}", D},
      {"EmptyExperts", R"({"experts": []})", defaults_with(E, {})},
      {"AllFourEmpty", R"({"experts": [], "indicators": [], "scripts": [], "templates": []})", FileLists{}},
      {"OtherOrderWhiteSpaceAndLineEnds",
       "\n\t{\"templates\":[\"t.tpl\"] ,\r\"scripts\" : [ ] ,\n\n\"indicators\":[\"i.ex5\"],"
       "\"experts\":[\"e.ex5\"]}\r\n  ",
       FileLists{.experts = {"e.ex5"}, .indicators = {"i.ex5"}, .scripts = {}, .templates = {"t.tpl"}}},
      {"ExtraKeysIgnored",
       R"({"version": 3, "experts": ["A.ex5"], "notes": {"scripts": ["x.ex5"]}, "Experts": ["Q.ex5"]})",
       defaults_with(E, {"A.ex5"})},
      {"DuplicateKeyLaterCounts", R"({"experts": ["A.ex5"], "scripts": ["S.ex5"], "experts": ["B.ex5"]})",
       with(defaults_with(E, {"B.ex5"}), Category::Scripts, {"S.ex5"})},
      {"DuplicateKeyLaterIsNoList", R"({"experts": ["A.ex5"], "experts": null})", D},
      {"DuplicateKeyLaterIsList", R"({"experts": 1, "experts": []})", defaults_with(E, {})},

      // Names are kept exactly as the file gives them.
      {"NamesKeptAsWritten", R"({"templates": ["  spaced.tpl  ", "dup.tpl", "dup.tpl", "", "inner space.tpl"]})",
       defaults_with(Category::Templates, {"  spaced.tpl  ", "dup.tpl", "dup.tpl", "", "inner space.tpl"})},
      {"NonAsciiNamesRaw", R"({"indicators": ["Vormalin_Ünïcode.ex5", "指标.ex5", "😀.ex5"]})",
       defaults_with(Category::Indicators, {"Vormalin_Ünïcode.ex5", "指标.ex5", "\xF0\x9F\x98\x80.ex5"})},
      {"EscapedNames",
       R"({"scripts": ["caf\u00e9.ex5", "Sub\/Chart.ex5", "\ud83d\ude00.ex5", "t\tab.ex5", "q\"uote.ex5", "\u0041.ex5"]})",
       defaults_with(Category::Scripts,
                     {"café.ex5", "Sub/Chart.ex5", "\xF0\x9F\x98\x80.ex5", "t\tab.ex5", "q\"uote.ex5", "A.ex5"})},
      {"BackslashNames", R"({"experts": ["Sub\\Core.ex5", "C:\\Kit\\Lite.ex5"]})",
       defaults_with(E, {"Sub\\Core.ex5", "C:\\Kit\\Lite.ex5"})},

      // Values of other shapes.
      {"SingleStringUnderEachKey",
       R"({"experts": "E.ex5", "indicators": "I.ex5", "scripts": "S.ex5", "templates": "T.tpl"})",
       FileLists{.experts = {"E.ex5"}, .indicators = {"I.ex5"}, .scripts = {"S.ex5"}, .templates = {"T.tpl"}}},
      {"ArrayKeepsOnlyStrings",
       R"({"indicators": [1, "A.ex5", null, true, false, {"n": "x.ex5"}, ["B.ex5"], "C.ex5", 2.5]})",
       defaults_with(Category::Indicators, {"A.ex5", "C.ex5"})},
      {"ArrayWithoutStrings", R"({"scripts": [1, null, []]})", defaults_with(Category::Scripts, {})},
      {"NumberTrueNullObjectCountAsAbsent",
       R"({"experts": 7, "indicators": true, "scripts": null, "templates": {"a": "b.tpl"}})", D},
      {"FalseAndFractionCountAsAbsent", R"({"experts": false, "templates": -1.5e3})", D},

      // The older single-name key "expert".
      {"OnlyExpert", R"({"expert": "Vormalin_Core.ex5"})", defaults_with(E, {"Vormalin_Core.ex5"})},
      {"ExpertWithSpacesGoesFirstUntrimmed", R"({"expert": " Solo.ex5 ", "experts": ["Other.ex5"]})",
       defaults_with(E, {" Solo.ex5 ", "Other.ex5"})},
      {"ExpertEqualOnlyWhenTrimmedIsAdded", R"({"expert": " Core.ex5", "experts": ["Core.ex5"]})",
       defaults_with(E, {" Core.ex5", "Core.ex5"})},
      {"ExpertAlreadySecondStaysSecond", R"({"expert": "B.ex5", "experts": ["A.ex5", "B.ex5"]})",
       defaults_with(E, {"A.ex5", "B.ex5"})},
      {"ExpertAfterExpertsInTheFile", R"({"experts": ["A.ex5"], "expert": "Z.ex5"})",
       defaults_with(E, {"Z.ex5", "A.ex5"})},
      {"ExpertIntoEmptyExperts", R"({"expert": "Z.ex5", "experts": []})", defaults_with(E, {"Z.ex5"})},
      {"ExpertEmptyDropped", R"({"expert": ""})", D},
      {"ExpertAllBlankDropped", R"({"expert": " \t\u3000\u00a0\r\n"})", D},
      {"ExpertBlankKeepsExperts", R"({"expert": "  ", "experts": ["A.ex5"]})", defaults_with(E, {"A.ex5"})},
      {"ExpertNumberIgnored", R"({"expert": 5})", D},
      {"ExpertNumberIgnoredWithExperts", R"({"expert": 5, "experts": ["A.ex5"]})", defaults_with(E, {"A.ex5"})},
      {"ExpertListIgnored", R"({"expert": ["A.ex5"]})", D},
      {"ExpertWithExpertsNotAList", R"({"expert": "Z.ex5", "experts": 3})", defaults_with(E, {"Z.ex5"})},
      {"ExpertWithExpertsString", R"({"expert": "Z.ex5", "experts": "A.ex5"})", defaults_with(E, {"Z.ex5", "A.ex5"})},
      {"ExpertSameAsExpertsString", R"({"expert": "A.ex5", "experts": "A.ex5"})", defaults_with(E, {"A.ex5"})},
      {"ExpertWithMixedExperts", R"({"expert": "Z.ex5", "experts": [1, "A.ex5", "Z.ex5"]})",
       defaults_with(E, {"A.ex5", "Z.ex5"})},
      {"DuplicateExpertLaterCounts", R"({"expert": "A.ex5", "expert": "B.ex5"})", defaults_with(E, {"B.ex5"})},
      {"ExpertNonAscii", R"({"expert": "\u00dcn\u00efcode.ex5", "indicators": []})",
       with(defaults_with(E, {"Ünïcode.ex5"}), Category::Indicators, {})},
  };
}

class LoadTable : public ::testing::TestWithParam<LoadCase> {
 protected:
  // GoogleTest makes a new fixture object for each row, so every row starts in a folder of its own
  // and no file is left from the row before.
  test::TempDir dir;
};

// A load gives the lists, reports no error and leaves the file exactly as it was.
TEST_P(LoadTable, FileBytesGiveListsAndStayUnchanged) {
  const LoadCase& c = GetParam();
  const fs::path file = config_path(dir.path());
  write_bytes(file, c.bytes);
  EXPECT_EQ(lists_of_quiet_load(dir.path()), c.expected);
  // A load must not tidy up what it reads. Even a rejected file, or one with the older "expert"
  // key, keeps its bytes until a save.
  EXPECT_EQ(read_bytes(file), c.bytes);
  // The listing holds the one file and nothing else, so a temporary file or a backup left by the
  // load would fail here.
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{CONFIG_FILENAME});
}

// The generator returns the row's name, which makes a single case selectable with a test filter,
// for example Files/LoadTable.FileBytesGiveListsAndStayUnchanged/EmptyFile.
INSTANTIATE_TEST_SUITE_P(Files, LoadTable, ::testing::ValuesIn(load_cases()),
                         [](const ::testing::TestParamInfo<LoadCase>& p) { return p.param.name; });

// ---------------------------------------------------------------------------------------
// Loading and saving on disk.

class ConfigStore : public test::TempDirTest {
 protected:
  fs::path file() const { return config_path(dir.path()); }
};

TEST_F(ConfigStore, ConfigFileLiesInTheProgramFolder) {
  // The name is spelled out instead of taken from the constant, so changing the constant fails
  // here; existing installations have their lists under this name. STREQ compares the characters,
  // where EQ would compare two pointers.
  EXPECT_STREQ(CONFIG_FILENAME, "installer_config.json");
  EXPECT_EQ(config_path(dir.path()), dir.path() / "installer_config.json");
}

TEST_F(ConfigStore, MissingFileIsWrittenWithTheDefaults) {
  EXPECT_EQ(lists_of_quiet_load(dir.path()), DEFAULT_CONFIG);
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{CONFIG_FILENAME});
  // The file made by a first load has the same bytes as the serialized defaults, so there is one
  // layout whichever way the file came to be.
  EXPECT_EQ(read_bytes(file()), serialize_config(DEFAULT_CONFIG));

  // Once the file exists it is read, never written again by a load.
  write_bytes(file(), serialize_config(OLD_LISTS));
  // The lists on disk now differ from the defaults, so a load that wrote the defaults again, or
  // answered without reading, would show.
  EXPECT_EQ(lists_of_quiet_load(dir.path()), OLD_LISTS);
  EXPECT_EQ(read_bytes(file()), serialize_config(OLD_LISTS));
}

TEST_F(ConfigStore, SaveWritesTheLayoutAndLoadReadsItBack) {
  // The folder name has accented and Chinese letters and a space, so a path that passes through a
  // narrow code page on its way to the file would fail.
  const fs::path program = dir / path_from_utf8("Prógram Ünïcode 指标");
  fs::create_directory(program);
  const SaveResult saved = save_config(program, NEW_LISTS);
  ASSERT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(saved.error, "");
  EXPECT_EQ(read_bytes(config_path(program)), serialize_config(NEW_LISTS));
  EXPECT_EQ(lists_of_quiet_load(program), NEW_LISTS);
  // The listing starts one level above the program folder, so a file dropped beside that folder
  // would be seen too.
  EXPECT_EQ(tree_listing(dir.path()),
            (std::vector<std::string>{"Prógram Ünïcode 指标/", "Prógram Ünïcode 指标/installer_config.json"}));
}

TEST_F(ConfigStore, SaveReplacesTheWholeOldContent) {
  // A longer old file, of another shape, with an "expert" key: nothing of it may remain.
  write_bytes(file(), R"({"expert": "Legacy.ex5", "junk": ")" + std::string(20000, 'x') + "\"}");
  // The new content is six short lines against more than 20000 old bytes. Writing over the start
  // without cutting the file would leave a tail of x characters behind.
  ASSERT_TRUE(save_config(dir.path(), FileLists{}).ok());
  EXPECT_EQ(read_bytes(file()), serialize_config(FileLists{}));
  // A surviving "expert" key would come back as "Legacy.ex5" at the head of the experts, so empty
  // lists prove that it is gone.
  EXPECT_EQ(lists_of_quiet_load(dir.path()), FileLists{});
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{CONFIG_FILENAME});
}

// Only where nothing at all is at the file's path does a load write the defaults. A link,
// even one that leads nowhere or to itself, may be the user's way of keeping the file
// elsewhere: the load gives the defaults and leaves the link as it is.
TEST_F(ConfigStore, LinkThatLeadsNowhereIsNotReplacedByTheDefaults) {
  // The targets are relative and resolve from the link's own folder, so a link to CONFIG_FILENAME
  // points at itself. The two fail differently when followed: the loop is an error, while the
  // dangling link looks like a missing file, the very case in which a load writes the defaults.
  const struct {
    const char* label;
    const char* link_target;
  } links[] = {{"link to itself", CONFIG_FILENAME}, {"dangling link", "elsewhere.json"}};
  for (const auto& c : links) {
    SCOPED_TRACE(c.label);
    // Each link needs the same file name, so each gets a folder of its own.
    test::TempDir program;
    std::error_code error;
    fs::create_symlink(c.link_target, config_path(program.path()), error);
    // Creating symbolic links can need a special right, on Windows for one. The skip leaves the
    // whole test, not just this round of the loop.
    if (error) GTEST_SKIP() << "cannot make a symbolic link here: " << error.message();
    const auto before = tree_listing(program.path());

    EXPECT_EQ(lists_of_quiet_load(program.path()), DEFAULT_CONFIG);

    EXPECT_EQ(tree_listing(program.path()), before);
    // symlink_status looks at the link itself, where status would follow it. The check is an
    // ASSERT because read_symlink throws on anything that is not a link.
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(config_path(program.path()))));
    EXPECT_EQ(fs::read_symlink(config_path(program.path())), fs::path(c.link_target));
  }
}

// A file that cannot even be examined (its folder grants no right to search it) is not
// "no file": the load gives the defaults and writes nothing.
TEST_F(ConfigStore, FolderThatCannotBeSearchedLoadsTheDefaultsAndWritesNothing) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "this platform cannot take away the right to search a folder";
  const fs::path program = dir / "program";
  // The program folder does not exist yet; write_bytes makes it on the way. This has to come
  // before the search right is taken away.
  write_bytes(config_path(program), serialize_config(OLD_LISTS));
  // Without the search right, even asking whether the file exists fails with "permission denied",
  // which must not be taken for "not found".
  fs::permissions(program, fs::perms(0666));  // read and write, no search
  // Only the returned string comes back from the child, so the comparison is done there and packed
  // into text. "D" alone means default lists and no write error; a write error would follow the
  // letter.
  const auto result = test::run_without_overrides([&] {
    const LoadedConfig loaded = load_config(program);
    return std::string(loaded.lists == DEFAULT_CONFIG ? "D" : "?") + loaded.write_error.value_or("");
  });
  // The rights are restored before the first ASSERT, which could leave the test early, and before
  // the checks below, which have to look into the folder.
  fs::permissions(program, fs::perms(0755));
  ASSERT_TRUE(result.has_value()) << "the child process failed";
  EXPECT_EQ(*result, "D");
  EXPECT_EQ(read_bytes(config_path(program)), serialize_config(OLD_LISTS));
  EXPECT_EQ(tree_listing(dir.path()), (std::vector<std::string>{"program/", "program/installer_config.json"}));
}

// A file that is there but not used says why, naming the file, so support can tell why a
// vendor's lists vanished; a file that is used says nothing.
TEST_F(ConfigStore, AFileNotUsedSaysWhy) {
  // The full text is this lead, then the reason, then the path in quotes. The wording is checked
  // exactly because it is what a user passes on to support.
  const std::string lead = "installer_config.json was not used, the built-in lists are in use until the next save: ";
  const std::string at = ": '" + path_to_utf8(file()) + "'";
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;  // empty: the file is used
  };
  // The two parse errors give only the start of their reason, up to the line number, since the
  // JSON library's wording after it may vary. The explicit length 3 keeps the NUL behind the
  // braces.
  const std::vector<Case> cases = {
      {"cut short", R"({"experts": ["a.ex5")", "it is not JSON ([json.exception.parse_error.101] parse error at line 1"},
      {"empty", "", "it is not JSON ([json.exception.parse_error.101] parse error at line 1"},
      {"an array", R"(["a.ex5"])", "it holds a JSON array, not an object"},
      {"a byte-order mark", "\xEF\xBB\xBF{}", "it starts with a byte-order mark"},
      {"a NUL byte", std::string("{}\0", 3), "it holds a NUL byte"},
      {"an empty object is used", "{}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file(), c.bytes);
    const LoadedConfig loaded = load_config(dir.path());
    // This holds for the used file "{}" as well, because absent keys take their defaults. Only the
    // problem field shows whether the file counted.
    EXPECT_EQ(loaded.lists, DEFAULT_CONFIG);
    EXPECT_EQ(read_bytes(file()), c.bytes);
    if (c.reason.empty()) {
      EXPECT_EQ(loaded.problem, std::nullopt);
      continue;
    }
    // The JSON reader's own words follow "at line 1"; the line ends with the file.
    const std::string problem = loaded.problem.value_or("");
    // Start and end are checked apart, which leaves the middle free for the library's own words.
    EXPECT_TRUE(problem.starts_with(lead + c.reason)) << problem;
    EXPECT_TRUE(problem.ends_with(at)) << problem;
  }
  // The last case left a regular file at this path, and a folder cannot be created over it.
  fs::remove(file());
  fs::create_directory(file());
  // Here the whole text is compared: describe already ends with the quoted path, so nothing is
  // appended to it.
  EXPECT_EQ(load_config(dir.path()).problem,
            lead + describe(file(), std::make_error_code(std::errc::is_a_directory)));
}

TEST_F(ConfigStore, FolderOfThatNameGivesDefaultsAndIsLeftAlone) {
  write_bytes(file() / "inside.txt", "kept");
  const auto before = tree_listing(dir.path());
  EXPECT_EQ(lists_of_quiet_load(dir.path()), DEFAULT_CONFIG);
  EXPECT_EQ(tree_listing(dir.path()), before);
  EXPECT_EQ(read_bytes(file() / "inside.txt"), "kept");
}

TEST_F(ConfigStore, SaveKeepsTheOldFilesPermissionBits) {
  if (test::on_windows()) GTEST_SKIP() << "Windows files have no permission bits";
  for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0666)}) {
    write_bytes(file(), serialize_config(OLD_LISTS));
    fs::permissions(file(), mode);
    const SaveResult saved = save_config(dir.path(), NEW_LISTS);
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(fs::status(file()).permissions(), mode) << std::oct << static_cast<unsigned>(mode);
    EXPECT_EQ(read_bytes(file()), serialize_config(NEW_LISTS));
  }
}

// ---------------------------------------------------------------------------------------
// Failed saves: an error naming the file, the old bytes intact, no stray file.

struct SaveFailure {
  const char* name;
  // Called with a program folder that exists and is empty; it then sets up the obstacle, which may
  // mean removing that folder again.
  std::function<void(const fs::path& program)> prepare;
  std::error_code expected;
  // Root ignores file modes; these cases run in a child without the override rights.
  bool needs_dropped_overrides;
};

// Windows system error codes (winerror.h), named here so that the table builds everywhere.
constexpr int WIN_PATH_NOT_FOUND = 3;
constexpr int WIN_ACCESS_DENIED = 5;

using test::platform_error;

std::vector<SaveFailure> save_failures() {
  // The rows capture this helper by copy. Their functions run after save_failures has returned,
  // when a reference to a local would dangle.
  const auto old_file = [](const fs::path& program) { write_bytes(config_path(program), serialize_config(OLD_LISTS)); };
  return {
      {"read-only file",
       [=](const fs::path& program) {
         old_file(program);
         // The file must be written before it is made read-only. On POSIX, replacing a file by
         // rename asks for rights on the folder only, so a save that works that way has to look at
         // the file's own mode to refuse.
         test::set_read_only(config_path(program), true);
       },
       platform_error(std::errc::permission_denied, WIN_ACCESS_DENIED), false},
      {"folder of that name",
       [](const fs::path& program) { write_bytes(config_path(program) / "inside.txt", "kept"); },
       platform_error(std::errc::is_a_directory, WIN_ACCESS_DENIED), false},
      {"missing program folder", [](const fs::path& program) { fs::remove(program); },
       platform_error(std::errc::no_such_file_or_directory, WIN_PATH_NOT_FOUND), false},
      {"folder that cannot be written",
       [=](const fs::path& program) {
         old_file(program);
         // 0555 takes away writing but keeps reading and searching, so the old file can still be
         // compared after the save has failed.
         fs::permissions(program, fs::perms(0555));
       },
       platform_error(std::errc::permission_denied, WIN_ACCESS_DENIED), true},
  };
}

// The save's result and error, run here or in a child that cannot ignore file modes.
std::optional<std::pair<bool, std::string>> save_in_process(const fs::path& program, bool drop_overrides) {
  // Result and error are packed into one string because that is all a child hands back: "1" for
  // success, or "0" followed by the error text. The direct call uses the same form, so both ways
  // are unpacked alike.
  const auto work = [&] {
    const SaveResult saved = save_config(program, NEW_LISTS);
    return std::string(saved.ok() ? "1" : "0") + saved.error;
  };
  std::string result;
  if (drop_overrides) {
    const auto child = test::run_without_overrides(work);
    // An empty answer counts as a failed child too, since the code below reads the first
    // character.
    if (!child || child->empty()) return std::nullopt;
    result = *child;
  } else {
    result = work();
  }
  // "1" alone gives true and an empty error, as substr(1) of a one-character string is the empty
  // string.
  return std::pair{result[0] == '1', result.substr(1)};
}

using FailedSave = test::TempDirTest;

TEST_F(FailedSave, ReturnsTheErrorAndKeepsTheOldFile) {
  for (const SaveFailure& failure : save_failures()) {
    SCOPED_TRACE(failure.name);
    // GTEST_SKIP would leave the test and drop the remaining cases, so only this one is passed
    // over, with a line in the output to say so.
    if (failure.needs_dropped_overrides && !test::can_run_without_overrides()) {
      std::cout << "case skipped, " << failure.name
                << ": this platform cannot take away the right to write into a folder\n";
      continue;
    }
    // Each case gets its own root instead of the fixture's folder, so an obstacle from one case
    // cannot affect the next.
    test::TempDir root;
    const fs::path program = root / "program";
    fs::create_directory(program);
    failure.prepare(program);
    // Taken after the preparation, so the obstacle itself belongs to the state that the save must
    // leave alone.
    const auto before = tree_listing(root.path());
    // True for the read-only file and the unwritable folder. In the other two cases there is a
    // folder, or nothing, at the path and no old content to compare.
    const bool had_file = fs::is_regular_file(config_path(program));

    const auto saved = save_in_process(program, failure.needs_dropped_overrides);
    ASSERT_TRUE(saved.has_value()) << "the child process failed";
    EXPECT_FALSE(saved->first);
    // The path expected is that of the configuration file even where the folder is what stands in
    // the way.
    expect_error_naming(saved->second, config_path(program), failure.expected);
    // Listed from the root, one level above the program folder, so the check also catches a
    // missing program folder that the save created, or a temporary file left beside it.
    EXPECT_EQ(tree_listing(root.path()), before);
    if (had_file) {
      EXPECT_EQ(read_bytes(config_path(program)), serialize_config(OLD_LISTS));
      // The next start must still get the user's old lists, not the defaults.
      EXPECT_EQ(lists_of_quiet_load(program), OLD_LISTS);
    }
  }
}

TEST_F(FailedSave, FirstStartInAFolderThatCannotBeWrittenUsesTheDefaults) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "this platform cannot take away the right to write into a folder";
  const fs::path program = dir / "program";
  fs::create_directory(program);
  // The folder is empty when it is closed, so the load finds no file, tries to write the defaults
  // and fails. That is the one way here to reach write_error.
  fs::permissions(program, fs::perms(0555));
  // The string is "D" for the default lists, then "E" or "-" for whether a write error was set,
  // then its text. The letter keeps an error with empty text apart from no error at all.
  const auto result = test::run_without_overrides([&] {
    const LoadedConfig loaded = load_config(program);
    return std::string(loaded.lists == DEFAULT_CONFIG ? "D" : "?") + (loaded.write_error ? "E" : "-") +
           loaded.write_error.value_or("");
  });
  ASSERT_TRUE(result.has_value()) << "the child process failed";
  // Both flags must be there before the string is cut: substr(2) throws on a shorter one.
  ASSERT_GE(result->size(), 2u);
  EXPECT_EQ(result->substr(0, 2), "DE");
  expect_error_naming(result->substr(2), config_path(program), std::make_error_code(std::errc::permission_denied));
  // Only the folder is listed, so the failed first write left neither a partial file nor a
  // temporary one.
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{"program/"});

  // The next start, in a folder that can be written again, creates the file.
  fs::permissions(program, fs::perms(0755));
  // The failure is not remembered anywhere: the file is still missing, so this load writes it as a
  // first start would.
  EXPECT_EQ(lists_of_quiet_load(program), DEFAULT_CONFIG);
  EXPECT_EQ(read_bytes(config_path(program)), serialize_config(DEFAULT_CONFIG));
}

TEST_F(ConfigStore, FileThatCannotBeReadLoadsTheDefaultsUntouched) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "this platform cannot take away the right to read a file";
  write_bytes(config_path(dir.path()), serialize_config(OLD_LISTS));
  // Done after the old lists are in place. The load then runs in the child because root could read
  // the file in spite of its mode.
  fs::permissions(config_path(dir.path()), fs::perms::none);
  const auto result = test::run_without_overrides([&] {
    const LoadedConfig loaded = load_config(dir.path());
    // The bar separates the two messages. "D|" at the start of the expected text therefore means
    // that write_error was empty and that everything after the bar is the problem.
    return std::string(loaded.lists == DEFAULT_CONFIG ? "D" : "?") + loaded.write_error.value_or("") + "|" +
           loaded.problem.value_or("");
  });
  ASSERT_TRUE(result.has_value()) << "the child process failed";
  EXPECT_EQ(*result, "D|installer_config.json was not used, the built-in lists are in use until the next save: " +
                         describe(config_path(dir.path()), std::make_error_code(std::errc::permission_denied)));
  // The load must not loosen the mode to get at the content, nor replace the file with a new one
  // that has ordinary rights.
  EXPECT_EQ(fs::status(config_path(dir.path())).permissions(), fs::perms::none);
  EXPECT_EQ(read_bytes(config_path(dir.path())), serialize_config(OLD_LISTS));
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{CONFIG_FILENAME});
}

}  // namespace
}  // namespace installer
