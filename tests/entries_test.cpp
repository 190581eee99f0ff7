#include "deploy/entries.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using namespace std::string_literals;

TEST(EntryValidity, FileNamesInsideTheProgramFolderAreAccepted) {
  for (const std::string entry : {"Vormalin_Core.ex5", "sub\\x.ex5", "sub/x.ex5", "a/b\\c.ex5", " spaced.ex5 ",
                                  ".hidden.tpl", "a..b.ex5", "Vormalin_Ünïcode.ex5", "sub//x.ex5",
                                  "CONSOLE.ex5", "Nullify.ex5", "COM10.ex5", "LPT.tpl",
                                  // Blank entries are skipped elsewhere, not refused.
                                  "", "   "}) {
    EXPECT_TRUE(is_valid_entry(entry)) << '"' << entry << '"';
  }
}

TEST(EntryValidity, EntriesThatReachOutsideAreRefused) {
  for (const std::string entry : {
           // Steps up to a parent or in place, also as Windows reads ".. " and "...".
           "..\\..\\x.ex5", "../x.ex5", "sub\\..\\..\\x", "..", ".", ".\\x.ex5", "sub/./x.ex5",
           "sub\\.. \\x.ex5", "...",
           // Drives and roots.
           "C:\\x.ex5", "c:x.ex5", "sub\\D:x.ex5", "/etc/x", "\\x.ex5", "\\\\server\\share\\x.ex5",
           // Nothing after the last separator: the category folder itself.
           "sub/", "sub\\",
           // Windows device names, with or without an extension, in any folder.
           "CON", "nul.ex5", "Aux .tpl", "COM1.ex5", "lpt9", "sub\\PRN\\x.ex5"}) {
    EXPECT_FALSE(is_valid_entry(entry)) << '"' << entry << '"';
  }
  // A NUL would cut the name short of what was checked.
  EXPECT_FALSE(is_valid_entry("x\0/../y"s));
}

// Both separators split folder parts on every platform, so a list written on Windows finds
// the same kit file elsewhere; the copy lands under the last component, where uninstall
// looks for it too.
TEST(EntryPaths, KitFileFollowsThePartsInstalledFileTakesTheLastOne) {
  struct Case {
    std::string entry;
    fs::path kit_relative;       // below the program folder
    std::string installed_name;  // in the category folder
  };
  const fs::path program("program");
  const fs::path category = fs::path("MQL5") / "Experts";
  for (const Case& c : {Case{"x.ex5", "x.ex5", "x.ex5"},
                        Case{"sub\\x.ex5", fs::path("sub") / "x.ex5", "x.ex5"},
                        Case{"sub/x.ex5", fs::path("sub") / "x.ex5", "x.ex5"},
                        Case{"a/b\\c.ex5", fs::path("a") / "b" / "c.ex5", "c.ex5"},
                        Case{" spaced.ex5", " spaced.ex5", " spaced.ex5"},
                        Case{"sub\\Vormalin_Ünïcode.ex5", fs::path("sub") / fs::path(u8"Vormalin_Ünïcode.ex5"),
                             "Vormalin_Ünïcode.ex5"}}) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(kit_file(program, c.entry), program / c.kit_relative);
    EXPECT_EQ(installed_file(category, c.entry), category / path_from_utf8(c.installed_name));
    EXPECT_EQ(entry_file_name(c.entry), c.installed_name);
  }
}

TEST(CategoryFolder, TemplatesLieBelowProfiles) {
  const fs::path terminal("T");
  EXPECT_EQ(category_folder(terminal, Category::Experts), terminal / "MQL5" / "Experts");
  EXPECT_EQ(category_folder(terminal, Category::Indicators), terminal / "MQL5" / "Indicators");
  EXPECT_EQ(category_folder(terminal, Category::Scripts), terminal / "MQL5" / "Scripts");
  EXPECT_EQ(category_folder(terminal, Category::Templates), terminal / "MQL5" / "Profiles" / "Templates");
}

}  // namespace
}  // namespace installer
