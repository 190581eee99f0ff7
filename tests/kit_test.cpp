// The kit: every entry judged once, every kit file examined once, one file per copy target;
// and the checks before a command with their texts.

#include "deploy/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "deploy/command_checks.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// What a test reads of a kit file: where it lands, which entry it comes from, and whether
// its source was a regular file.
struct Landing {
  Category category;
  std::string entry;
  std::string target_name;
  bool has_stamp;

  // Lets EXPECT_EQ compare whole vectors of landings, so both the order of the files and each of
  // the four fields count.
  friend bool operator==(const Landing&, const Landing&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows readable
// landings instead of raw bytes. It has to stay in the namespace of Landing for that.
void PrintTo(const Landing& landing, std::ostream* out) {
  *out << static_cast<int>(landing.category) << ' ' << landing.entry << " -> " << landing.target_name
       << (landing.has_stamp ? " (stamp)" : " (no stamp)");
}

// Keeps the order of kit.files, which the expected lists below rely on, and reduces the stamp to
// whether there is one, as its time differs from run to run.
std::vector<Landing> landings(const Kit& kit) {
  std::vector<Landing> result;
  for (const KitFile& file : kit.files)
    result.push_back({file.category, file.entry, path_to_utf8(file.target_name), file.stamp.has_value()});
  return result;
}

class KitTest : public test::TempDirTest {
 protected:
  fs::path program() const { return dir / "program"; }
};

TEST_F(KitTest, JudgesEachEntryOnceAndKeepsTheLastEntryOfEachTarget) {
  test::write_bytes(program() / "A.ex5", "a");
  test::write_bytes(program() / "old" / "Same.ex5", "old");
  test::write_bytes(program() / "new" / "Same.ex5", "new");
  fs::create_directories(program() / "Folder.ex5");  // there, but nothing to copy
  const FileLists lists{
      .experts = {"A.ex5", "old/Same.ex5", "..\\up.ex5", "new\\Same.ex5", "Gone.ex5", " ", "Gone.ex5", "Folder.ex5"},
      .indicators = {"C:x.ex5"},
      .scripts = {},
      .templates = {"A.ex5"},  // another category folder: another file
  };

  const Kit kit = prepare_kit(program(), lists);

  EXPECT_EQ(kit.program_dir, program());
  // One list gathers the refused entries of the categories, Experts before Indicators here, each
  // spelled as it was written.
  EXPECT_EQ(kit.refused, (std::vector<std::string>{"..\\up.ex5", "C:x.ex5"}));
  // Every entry is judged, so the name written twice is reported twice, although it makes a single
  // kit file below. Folder.ex5 exists and is therefore not missing.
  EXPECT_EQ(kit.missing, (std::vector<std::string>{"Gone.ex5", "Gone.ex5"}));
  // A missing file and a folder still get a kit file, but without a stamp. Refused entries get
  // none. A.ex5 appears twice because the category is part of the target.
  EXPECT_EQ(landings(kit), (std::vector<Landing>{{Category::Experts, "A.ex5", "A.ex5", true},
                                                 {Category::Experts, "new\\Same.ex5", "Same.ex5", true},
                                                 {Category::Experts, "Gone.ex5", "Gone.ex5", false},
                                                 {Category::Experts, "Folder.ex5", "Folder.ex5", false},
                                                 {Category::Templates, "A.ex5", "A.ex5", true}}));
  // The backslash in the entry separates folders on every platform, so the source lies in the
  // subfolder new, while the target name above keeps just the last part.
  EXPECT_EQ(kit.files[1].source, program() / "new" / "Same.ex5");
  // Index 4 is the Templates file, whose folder lies one level deeper, below Profiles.
  EXPECT_EQ(kit.target(dir / "T", kit.files[4]), dir / "T" / "MQL5" / "Profiles" / "Templates" / "A.ex5");
}

TEST_F(KitTest, ANameWrittenAThousandTimesIsOneFile) {
  test::write_bytes(program() / "A.ex5", "a");
  const FileLists lists{.experts = std::vector<std::string>(1000, "A.ex5"), .indicators = {}, .scripts = {},
                        .templates = {}};
  EXPECT_EQ(prepare_kit(program(), lists).files.size(), 1u);
}

// The text written is 12 bytes long: six letters, a space and five letters.
TEST_F(KitTest, StampIsTheSourcesSizeAndTime) {
  test::write_bytes(program() / "A.ex5", "twelve bytes");
  const Kit kit = prepare_kit(program(), FileLists{.experts = {"A.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
  ASSERT_EQ(kit.files.size(), 1u);
  // Has to stop the test here, since reading the size through an empty stamp would be undefined.
  ASSERT_TRUE(kit.files[0].stamp);
  EXPECT_EQ(kit.files[0].stamp->size, 12u);
}

// ---------------------------------------------------------------------------------------
// The checks before a command and what a save warns of.

class CommandChecksTest : public KitTest {
 protected:
  // Here.ex5 is the one file in the program folder, so any other acceptable name in these tests
  // counts as missing.
  void SetUp() override { test::write_bytes(program() / "Here.ex5", "here"); }
  Kit kit_of(std::vector<std::string> experts) const {
    return prepare_kit(program(), FileLists{.experts = std::move(experts), .indicators = {}, .scripts = {},
                                            .templates = {}});
  }
  std::string looked_in() const { return "\nLooked in: " + path_to_utf8(program()); }
};

// An uninstall needs no source files, so a missing one leaves it free to go on, while a refused
// entry stops both commands. In the last case Gone.ex5 is not mentioned, because the refusal is
// reported alone.
TEST_F(CommandChecksTest, RefusedEntriesComeFirstAndMissingFilesStopOnlyTheInstall) {
  const std::string refused = "These entries are not file names inside the program folder:\n../a.ex5, /b.ex5";
  struct Case {
    const char* name;
    std::vector<std::string> experts;
    std::string install;    // "title|text", empty when it may go on
    std::string uninstall;
  };
  const std::vector<Case> cases = {
      {"all there", {"Here.ex5"}, "", ""},
      {"missing", {"Gone.ex5", "Here.ex5", "sub/Gone.ex5"}, "Missing Files|Files not found:\nGone.ex5, sub/Gone.ex5" + looked_in(), ""},
      {"refused and missing", {"../a.ex5", "Gone.ex5", "/b.ex5"}, "Invalid File Names|" + refused,
       "Invalid File Names|" + refused},
  };
  // Folds title and text into one string, so a single comparison covers both and "no refusal"
  // becomes the empty string.
  const auto shown = [](const std::optional<Refusal>& refusal) {
    return refusal ? refusal->title.english() + "|" + refusal->text.english() : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Kit kit = kit_of(c.experts);
    EXPECT_EQ(shown(refusal_before(DeployCommand::Install, kit)), c.install);
    EXPECT_EQ(shown(refusal_before(DeployCommand::Uninstall, kit)), c.uninstall);
  }
}

TEST_F(CommandChecksTest, InstallWarningsNameWhatTheNextInstallWillRefuse) {
  EXPECT_EQ(install_warnings(kit_of({"Here.ex5"})), std::nullopt);
  // Unlike a refusal, the warning tells of both problems at once, refused entries first. value_or
  // turns an absent warning into a failed comparison instead of a read of an empty optional.
  EXPECT_EQ(install_warnings(kit_of({"..\\..\\escape.ex5", "Nothing.ex5"})).value_or(Message()).english(),
            "These entries are not file names inside the program folder:\n..\\..\\escape.ex5\n"
            "INSTALL FILES will refuse them.\n\n"
            "Files not found:\nNothing.ex5" + looked_in() + "\nINSTALL FILES needs them in that folder.");
}

}  // namespace
}  // namespace installer
