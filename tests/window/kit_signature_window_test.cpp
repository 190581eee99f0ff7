// INSTALL FILES with a build that trusts a kit key (made for this run): a signed kit installs
// without a word, entries outside it are asked about (default No), a changed file is refused.

#include <QLabel>
#include <map>
#include <thread>

#include "deploy/deploy_progress.h"
#include "deploy/kit_signature.h"
#include "support/kit_tampering.h"
#include "tools/sign_kit/kit_signing.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class KitSignatureWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    generate_key(key);
    kit_keys = {key.public_key};
    write_config(LISTS);
    add_kit_files({"EA.ex5", "chart.tpl", "Extra.ex5"});
    write_signed_kit(program_dir(), sign_kit(program_dir(), "2.3", key));
    terminal = add_terminal("T1", "C:\\Brokers\\One");
  }

  // Opens the window, ticks the terminal and clicks INSTALL FILES; true when it installed.
  bool install() {
    open_window();
    click_row(row_of(terminal));
    click("btn_install");
    return fs::exists(terminal / "MQL5" / "Experts" / "EA.ex5");
  }

  static inline const FileLists LISTS{.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}};
  SecretKey key;
  fs::path terminal;
};

// Hears where the kit's check runs: on the install's worker thread, never the window's.
class CheckHeard final : public DeployProgress {
 public:
  void terminal_started(int, int, const TerminalInfo&) override {}
  void file_started(const std::filesystem::path&, std::uint64_t) override {}
  void bytes_copied(std::uint64_t) override {}
  void kit_check_started(std::uint64_t bytes) override {
    checked_bytes = bytes;
    on = std::this_thread::get_id();
  }
  void terminal_done(const TerminalReport&) override {}
  std::uint64_t checked_bytes = 0;
  std::thread::id on;
};

TEST_F(KitSignatureWindowTest, ASignedKitInstallsWithoutAQuestion) {
  CheckHeard heard;
  deploy_observer = &heard;
  EXPECT_TRUE(install());
  EXPECT_EQ(heard.checked_bytes, fs::file_size(program_dir() / "EA.ex5") + fs::file_size(program_dir() / "chart.tpl"));
  EXPECT_NE(heard.on, std::thread::id());
  EXPECT_NE(heard.on, std::this_thread::get_id());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "information");
}

TEST_F(KitSignatureWindowTest, EntriesOutsideTheSignedKitAreAskedAboutAndNoTouchesNothing) {
  FileLists added = LISTS;
  added.scripts = {"Extra.ex5"};
  write_config(added);
  dialogs.answer_next(false);
  EXPECT_FALSE(install());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], (ShownBox{"risky question", "Kit Not Signed",
                                        "These entries are not in the kit Vormalin signed:\nExtra.ex5\n\nInstall it anyway?"}));
  dialogs.shown.clear();
  dialogs.answer_next(true);
  EXPECT_TRUE(install());
}

// Each kit of the table (support/kit_tampering.h) at INSTALL FILES: a refusal's error box
// before the terminal is touched, the question for what is not signed (answered No), or the
// install with its report.
TEST_F(KitSignatureWindowTest, EachKitOfTheTableHasItsBox) {
  const std::map<std::string, std::string> titles{{"kit_files_changed", "Changed Kit Files"},
                                                  {"kit_signature_invalid", "Invalid Kit Signature"},
                                                  {"kit_other_product", "Kit of Another Product"},
                                                  {"kit_not_signed", "Kit Not Signed"}};
  const FolderSnapshot signed_kit(program_dir());
  for (const KitTampering& kit_case : kit_tamperings(key)) {
    SCOPED_TRACE(kit_case.name);
    kit_keys.clear();
    if (kit_case.trusted) kit_keys.push_back(key.public_key);
    kit_case.change(program_dir());
    if (kit_case.asked) dialogs.answer_next(false);
    const std::vector<std::string> before = tree_listing(terminal);
    EXPECT_EQ(install(), kit_case.code.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ShownBox& box = dialogs.shown[0];
    if (kit_case.code.empty()) {
      EXPECT_EQ(box.kind, "information");
    } else {
      EXPECT_EQ(box.kind, kit_case.asked ? "risky question" : "error");
      EXPECT_EQ(box.title, QString::fromStdString(titles.at(kit_case.code)));
      EXPECT_EQ(tree_listing(terminal), before) << "refused, yet the terminal was touched";
    }
    if (kit_case.code == "kit_files_changed") {
      EXPECT_EQ(box.text, "EA.ex5 is not the file Vormalin signed: download the kit again from Vormalin.");
    }
    dialogs.shown.clear();
    signed_kit.restore();
    std::filesystem::remove_all(terminal);
    terminal = add_terminal("T1", "C:\\Brokers\\One");
  }
}

// File Settings names the entries outside the signed kit under their own box only, and the
// line goes once they are signed again.
TEST_F(KitSignatureWindowTest, FileSettingsNamesTheEntriesOutsideTheSignedKit) {
  const auto lines = [&] {
    QStringList shown;
    for (const char* name : {"txt_experts_outside_signed_kit", "txt_indicators_outside_signed_kit",
                             "txt_scripts_outside_signed_kit", "txt_templates_outside_signed_kit"}) {
      const QLabel& label = widget<QLabel>(name);
      shown << (label.isHidden() ? QString() : label.text());
    }
    return shown;
  };
  FileLists added = LISTS;
  added.scripts = {"Extra.ex5"};
  write_config(added);
  open_window();
  EXPECT_EQ(lines(), (QStringList{"", "", "Not in the kit Vormalin signed: Extra.ex5", ""}));
  write_signed_kit(program_dir(), sign_kit(program_dir(), "2.4", key));
  open_window();
  EXPECT_EQ(lines(), (QStringList{"", "", "", ""}));
}

TEST_F(KitSignatureWindowTest, TheLineUnderTheListSaysWhichKitThisIs) {
  const auto line = [&] {
    open_window();
    const QLabel& label = widget<QLabel>("kit_signature_line");
    return label.isHidden() ? QString() : label.text();
  };
  EXPECT_EQ(line(), QString::fromUtf8("Kit 2.3 · signed by Vormalin"));
  FileLists added = LISTS;
  added.scripts = {"Extra.ex5"};
  added.indicators = {"EA.ex5"};
  write_config(added);
  EXPECT_EQ(line(), QString::fromUtf8("Kit 2.3 · entries not signed: 2"));
  write_config(LISTS);
  write_bytes(program_dir() / "chart.tpl", "c");
  EXPECT_EQ(line(), QString::fromUtf8("Kit 2.3 · files changed: 1"));
  fs::remove(program_dir() / KIT_MANIFEST_FILE);
  EXPECT_EQ(line(), "Kit not signed");
  kit_keys.clear();
  EXPECT_EQ(line(), QString()) << "a build without keys says nothing";
}

}  // namespace
}  // namespace installer::test
