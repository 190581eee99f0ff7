// The command line's progress lines and Ctrl+C: progress on standard error only for a
// person at a terminal, standard output the same either way; a stop ends the run after the
// terminal in progress with a line for every terminal and exit status 130.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/text.h"
#include "cli/progress_lines.h"
#include "cli/run_command.h"
#include "config/config_store.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using Args = std::vector<std::string>;

// Standard output that asks the run to stop once its first line is written: Ctrl+C pressed
// just as the first terminal is done.
class StopAfterFirstLine final : public std::streambuf {
 public:
  explicit StopAfterFirstLine(std::atomic<bool>& stop) : stop_(stop) {}
  std::string text;

 protected:
  // No put area is ever set, so a single character written to the stream arrives here, and xsputn
  // sends blocks here too. The flag is set inside the write of the first line feed, before the run
  // can go on to its next terminal. Later line feeds set it again without effect.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      text.push_back(traits_type::to_char_type(c));
      if (c == '\n') stop_ = true;
    }
    // Returning eof would mean failure and put the stream in a bad state, so even a call with eof,
    // which stores nothing, answers with another value.
    return traits_type::not_eof(c);
  }
  // Goes through overflow character by character, so that a line feed anywhere in a block sets the
  // flag.
  std::streamsize xsputn(const char* chars, std::streamsize count) override {
    for (std::streamsize i = 0; i < count; ++i) overflow(traits_type::to_int_type(chars[i]));
    return count;
  }

 private:
  std::atomic<bool>& stop_;
};

// The line feed at the end adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A kit of two files and two terminals, AAA and BBB, whose display names come from their
// origin.txt. A failed ASSERT in SetUp keeps the test body from running, so the tests can index
// order[0] and order[1] freely.
class CommandLineStop : public test::TempDirTest {
 protected:
  void SetUp() override {
    test::write_bytes(program() / "Core.ex5", "core");
    test::write_bytes(program() / "chart.tpl", "chart");
    ASSERT_TRUE(save_config(program(), {.experts = {"Core.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}}).ok());
    context.program_dir = program();
    context.environment.appdata = path_to_utf8(dir / "appdata");
    for (const char* folder : {"AAA", "BBB"}) {
      fs::create_directories(terminal(folder) / "MQL5");
      test::write_bytes(terminal(folder) / "origin.txt", test::origin_utf16(std::string("C:\\Brokers\\") + folder));
    }
    // The scan decides which terminal comes first, so the tests take their expectations from this
    // order and do not assume AAA before BBB.
    for (const TerminalInfo& scanned : get_mt5_folders(context.environment)) order.push_back(scanned);
    ASSERT_EQ(order.size(), 2u);
  }

  fs::path program() const { return dir / "program"; }
  fs::path terminal(const std::string& folder) const { return dir / "appdata" / "MetaQuotes" / "Terminal" / folder; }
  static std::string folder_of(const TerminalInfo& terminal) { return fs::path(terminal.path).filename().string(); }
  std::string line(const char* word, const TerminalInfo& terminal) const {
    return std::string(word) + "\t" + folder_of(terminal) + "\t" + terminal.name;
  }
  // Ctrl+C as the run sees it: this flag, handed over as the command starts.
  void catch_interrupts_with(std::atomic<bool>& flag) {
    // The callback holds a reference, so the flag has to outlive each run made with this context.
    // A test that makes a new flag per pass must call this again in that pass.
    context.catch_interrupts = [&flag] { return &flag; };
  }

  CommandContext context;
  std::vector<TerminalInfo> order;  // the scan's order
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLineStop, ProgressGoesToStandardErrorOnlyForATerminalAndOutputStaysTheSame) {
  ASSERT_EQ(run_command_line({"--install", "--all"}, context, out, err), EXIT_ALL_SERVED);
  EXPECT_EQ(err.str(), "");  // a pipe or a log: no progress at all
  const std::string piped = out.str();

  context.progress_to_err = true;
  std::ostringstream out_at_terminal;
  std::ostringstream err_at_terminal;
  // --force: the kit is in place by now, and only a copy shows a file's line.
  ASSERT_EQ(run_command_line({"--install", "--all", "--force"}, context, out_at_terminal, err_at_terminal),
            EXIT_ALL_SERVED);
  // Both runs serve the same terminals, so neither --force nor the progress setting may change a
  // byte of standard output.
  EXPECT_EQ(out_at_terminal.str(), piped);
  const std::string progress = err_at_terminal.str();
  EXPECT_NE(progress.find("Installing 1 of 2: " + order[0].name + "\n"), std::string::npos) << progress;
  EXPECT_NE(progress.find("Installing 2 of 2: " + order[1].name + "\n"), std::string::npos) << progress;
  // The file's line is drawn over itself and wiped at the end of each terminal.
  EXPECT_NE(progress.find("\r  Core.ex5  0 of 1 KB"), std::string::npos) << progress;
  // The last thing written is a carriage return: the cursor is back at the start of a wiped line,
  // ready for whatever is printed next.
  EXPECT_EQ(progress.back(), '\r');
  // A line feed after a file name would leave that line standing on the screen, where it is meant
  // to be overwritten.
  EXPECT_EQ(progress.find("chart.tpl\n"), std::string::npos) << progress;
}

TEST_F(CommandLineStop, CtrlCBeforeTheFirstTerminalTouchesNothing) {
  // The flag is already set when the run starts, so both terminals must be reported as cancelled
  // and the summary must count 0.
  std::atomic<bool> pressed{true};
  catch_interrupts_with(pressed);
  const auto before = test::tree_listing(dir / "appdata");
  EXPECT_EQ(run_command_line({"--install", "--all"}, context, out, err), EXIT_CANCELLED);
  EXPECT_EQ(lines_of(out.str()), (std::vector<std::string>{line("cancelled", order[0]), line("cancelled", order[1]),
                                                           "Installed successfully to 0 terminals."}));
  EXPECT_EQ(test::tree_listing(dir / "appdata"), before);
}

TEST_F(CommandLineStop, CtrlCDuringARunFinishesTheTerminalInProgressAndSkipsTheRest) {
  // The install comes first and leaves the kit in order[0], which gives the uninstall something to
  // delete there. The second terminal stays as it was in both passes.
  for (const char* command : {"--install", "--uninstall"}) {
    SCOPED_TRACE(command);
    std::atomic<bool> pressed{false};
    catch_interrupts_with(pressed);
    StopAfterFirstLine stopping_out(pressed);
    std::ostream out_stream(&stopping_out);
    const auto second_before = test::tree_listing(terminal(folder_of(order[1])));
    EXPECT_EQ(run_command_line({command, "--all"}, context, out_stream, err), EXIT_CANCELLED);
    const std::string summary =
        std::string(command) == "--install" ? "Installed successfully to 1 terminals." : "Deleted files from 1 terminals.";
    // The "ok" line itself raises the flag, so the terminal after it is cancelled, yet it still
    // gets its line and the summary still follows.
    EXPECT_EQ(lines_of(stopping_out.text),
              (std::vector<std::string>{line("ok", order[0]), line("cancelled", order[1]), summary}));
    EXPECT_EQ(test::tree_listing(terminal(folder_of(order[1]))), second_before);
  }
}

TEST_F(CommandLineStop, CtrlCStopsARecoveryBetweenTerminals) {
  std::atomic<bool> pressed{true};
  catch_interrupts_with(pressed);
  EXPECT_EQ(run_command_line({"--recover", "--all"}, context, out, err), EXIT_CANCELLED);
  EXPECT_EQ(lines_of(out.str()), (std::vector<std::string>{line("cancelled", order[0]), line("cancelled", order[1]),
                                                           "Whole: 0 of 2 terminals."}));
}

TEST_F(CommandLineStop, ListingAndHelpNeverCatchCtrlC) {
  bool caught = false;
  // The callback records that it was asked for at all; a null result stands for no flag. Since
  // caught is not reset, one call would fail the later passes as well.
  context.catch_interrupts = [&caught]() -> const std::atomic<bool>* {
    caught = true;
    return nullptr;
  };
  for (const Args& args : {Args{"--list"}, Args{"--help"}, Args{"--version"}, Args{"--bogus"}}) {
    run_command_line(args, context, out, err);
    EXPECT_FALSE(caught) << args[0];
  }
}

TEST(ProgressLinesText, BytesAreShownInTheUnitOfTheWhole) {
  // The size of the whole picks the unit for both numbers. 5 bytes show as 1 KB and not as 0, 1536
  // bytes (1.5 KB) show as 2, and megabytes carry one decimal.
  EXPECT_EQ(bytes_of_text(0, 5), "0 of 1 KB");
  EXPECT_EQ(bytes_of_text(1536, 4096), "2 of 4 KB");
  EXPECT_EQ(bytes_of_text(64 * 1024 * 1024, 200 * 1024 * 1024), "64.0 of 200.0 MB");
}

TEST(ProgressLinesText, ALongFileNameIsCutSoTheLineNeverWraps) {
  std::ostringstream err;
  {
    // The inner block destroys the object before err is read, so anything it writes at its end is
    // in the text too.
    ProgressLines lines(DeployCommand::Install, err, nullptr);
    lines.terminal_started(0, 1, TerminalInfo{"/t", "T"});
    lines.file_started(std::string(200, 'x') + ".ex5", 10);
  }
  // The first carriage return starts the file's line and the next one ends it. What lies between
  // must fit in 76 characters although the name alone has 204.
  const std::string drawn = err.str().substr(err.str().find('\r') + 1);
  const std::string line = drawn.substr(0, drawn.find('\r'));
  EXPECT_LE(line.size(), 76u) << line;
  EXPECT_NE(line.find("..."), std::string::npos) << line;
}

TEST(ProgressLinesText, AComparisonSaysSoAndACopyAfterItDoesNot) {
  std::ostringstream err;
  ProgressLines lines(DeployCommand::Install, err, nullptr);
  lines.terminal_started(0, 1, TerminalInfo{"/t", "T"});
  lines.compare_started("Big.ex5", 3 * 1024 * 1024);
  lines.bytes_copied(3 * 1024 * 1024);
  EXPECT_NE(err.str().find("\r  comparing Big.ex5  3.0 of 3.0 MB"), std::string::npos) << err.str();
  err.str("");
  lines.file_started("Big.ex5", 3 * 1024 * 1024);
  EXPECT_EQ(err.str().find("comparing"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("\r  Big.ex5  0.0 of 3.0 MB"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace installer
