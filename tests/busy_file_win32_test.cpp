// Busy files on Windows: a file that another program holds open without delete sharing
// cannot be renamed or removed. The install waits about two seconds for it, then names the
// file (the kit file when that is the one held) and, where Windows can tell, the program.
// The holder is a real second process (tests/support/hold_file_win32.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::write_bytes;

// Another process holding a file; it lets go when its time is up or this object goes.
class HeldFile {
 public:
  HeldFile(const fs::path& file, int milliseconds, bool share_nothing, const fs::path& marker) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const fs::path helper = fs::path(self).parent_path() / L"hold_file.exe";
    std::wstring command = L"\"" + helper.wstring() + L"\" \"" + file.wstring() + L"\" " + std::to_wstring(milliseconds) +
                           (share_nothing ? L" none" : L" read-write") + L" \"" + marker.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
    for (int waited = 0; started_ && !fs::exists(marker) && waited < 20000; waited += 10) Sleep(10);
  }
  ~HeldFile() {
    if (!started_) return;
    TerminateProcess(info_.hProcess, 0);
    WaitForSingleObject(info_.hProcess, INFINITE);
    CloseHandle(info_.hProcess);
    CloseHandle(info_.hThread);
  }
  bool holding(const fs::path& marker) const { return started_ && fs::exists(marker); }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

class BusyFile : public test::TempDirTest {
 protected:
  fs::path program() const { return dir / "program"; }
  fs::path terminal() const { return dir / "T"; }
  fs::path target() const { return terminal() / "MQL5" / "Experts" / "A.ex5"; }
  const FileLists lists{.experts = {"A.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};

  void SetUp() override {
    write_bytes(program() / "A.ex5", "new copy");
    write_bytes(target(), "earlier copy");
  }

  // The failure of the install; empty when it succeeds.
  Message install_reason() const {
    const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, prepare_kit(program(), lists),
                                                      {TerminalInfo{path_to_utf8(terminal()), "T"}});
    return outcome.failures().empty() ? Message() : outcome.failures().front().reason;
  }
  // Its text; empty when it succeeds.
  std::string install() const { return install_reason().english(); }

  // Nothing but the listed file in the experts folder: no staged copy, no earlier copy set aside.
  std::vector<std::string> experts() const { return test::tree_listing(terminal() / "MQL5" / "Experts"); }
};

TEST_F(BusyFile, ATargetHeldForAMomentIsWaitedFor) {
  const HeldFile held(target(), 1000, false, dir / "ready");
  ASSERT_TRUE(held.holding(dir / "ready"));
  EXPECT_EQ(install(), "");
  EXPECT_EQ(read_bytes(target()), "new copy");
  EXPECT_EQ(experts(), std::vector<std::string>{"A.ex5"});
}

struct HeldCase {
  const char* label;
  bool kit_file;  // the kit file is held (sharing nothing), else the target (no delete sharing)
};

class HeldTooLong : public BusyFile, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldTooLong, FailsNamingTheHeldFileAndLeavesTheTerminalAsItWas) {
  const fs::path held_path = GetParam().kit_file ? program() / "A.ex5" : target();
  const HeldFile held(held_path, 10000, GetParam().kit_file, dir / "ready");
  ASSERT_TRUE(held.holding(dir / "ready"));

  const Message reason = install_reason();
  const std::string failure = reason.english();

  EXPECT_NE(failure.find("'" + path_to_utf8(held_path) + "'"), std::string::npos) << failure;
  EXPECT_NE(failure.find("(in use by "), std::string::npos) << failure;
  // What the window words it from: the code, the system's text, the file, and a note whose
  // code tells whether a holder is named (its name the note's argument) or none could be.
  EXPECT_EQ(reason.code(), "file_busy");
  ASSERT_EQ(reason.arguments().size(), 3u);
  EXPECT_EQ(reason.arguments()[1], Message::path(held_path));
  const Message& note = reason.arguments()[2];
  if (note.code() == "in_use_by_another_program") EXPECT_TRUE(note.arguments().empty());
  else if (note.code() == "in_use_by" || note.code() == "in_use_by_metatrader")
    EXPECT_EQ(note.arguments().size(), 1u);
  else ADD_FAILURE() << "a note of no known kind: " << note.code();
  EXPECT_EQ(read_bytes(target()), "earlier copy");
  EXPECT_EQ(experts(), std::vector<std::string>{"A.ex5"});
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldTooLong,
                         ::testing::Values(HeldCase{"Target", false}, HeldCase{"KitFile", true}),
                         [](const ::testing::TestParamInfo<HeldCase>& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace installer
