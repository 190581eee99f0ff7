#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/escaped_name.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "cli/arguments.h"
#include "cli/message_words.h"
#include "cli/run_command.h"
#include "config/config_store.h"
#include "deploy/entries.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/kit_tampering.h"
#include "support/killed_install.h"
#include "support/privileges.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "terminals/added_folders.h"
#include "terminals/discovery.h"
#include "deploy/kit_signature.h"
#include "tools/sign_kit/kit_signing.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using Args = std::vector<std::string>;
using nlohmann::json;

// What Debian's python3-jsonschema says of --json documents against the shipped schema
// (docs/json-output.schema.json); empty when they all meet it. Native builds only: under
// Wine there is no Python to ask.
std::string schema_violations(const std::vector<std::string>& documents, const fs::path& scratch) {
#ifndef VORMALIN_JSON_SCHEMA  // set for native builds alone
  (void)documents;
  (void)scratch;
  return {};
#else
  if (documents.empty()) return {};
  std::string array = "[";
  for (const std::string& document : documents) array += (array.size() > 1 ? "," : "") + document;
  test::write_bytes(scratch, array + "]");
  const std::string command = "/usr/bin/python3 '" VORMALIN_JSON_VALIDATOR "' --array '" VORMALIN_JSON_SCHEMA "' '" +
                              path_to_utf8(scratch) + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "could not run " + command;
  std::string said;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, got);
  return ::pclose(pipe) == 0 ? std::string() : said;
#endif
}

TEST(CommandLineDispatch, AnyOptionOfTheCommandLineKeepsTheWindowClosed) {
  EXPECT_FALSE(is_command_line({}));
  // Words without an option sign open the window, even when one of them spells a command, such as
  // "list" in the next check.
  EXPECT_FALSE(is_command_line({"some", "ignored", "arguments"}));
  EXPECT_FALSE(is_command_line({"list", "terminal"}));
  // Anything written as an option is meant for the command line: an unknown one is a usage
  // error there, never a window that a script then waits on.
  for (const Args& args : {Args{"--list"}, Args{"x", "--install"}, Args{"--uninstall"}, Args{"--help"},
                           Args{"--version"}, Args{"--all"}, Args{"--terminal"}, Args{"--terminal=A"}, Args{"--bogus"},
                           Args{"-h"}, Args{"--LIST"}, Args{"-"}, Args{"--add-folder"}, Args{"--remove-folder=x"}})
    EXPECT_TRUE(is_command_line(args)) << args.back();
  // On Windows a slash starts an option too, and /? asks for the help; elsewhere /? is a
  // usage error, never a window (which aborts where there is no display).
  EXPECT_TRUE(is_command_line({"/?"}));
  EXPECT_EQ(is_command_line({"/list"}), test::on_windows());
  const ParsedArguments help = parse_arguments({"/?"});
  EXPECT_EQ(help.ok(), test::on_windows()) << help.error;
  if (help.ok()) {
    EXPECT_EQ(help.command_line.command, Command::Help);
  } else {
    EXPECT_EQ(help.error, "unknown option '/?'");
  }
  // -h is the help, as users expect.
  const ParsedArguments short_help = parse_arguments({"-h"});
  ASSERT_TRUE(short_help.ok()) << short_help.error;
  EXPECT_EQ(short_help.command_line.command, Command::Help);
}

// One set of arguments with the exact error text expected. The text is compared whole, so a change
// of wording in the parser has to be made here too.
struct ParseCase {
  Args args;
  std::string error;  // empty: the arguments are usable
};

constexpr const char* TERMINAL_NEEDS_A_VALUE =
    "--terminal needs a value: the data folder's name, its full path, the start of the data folder's name (8 "
    "characters or more) or the terminal's name as the window shows it";

TEST(CommandLineParse, UsageErrors) {
  const std::string COMMANDS = "--list, --install, --uninstall, --recover, --add-folder, --remove-folder, --help, --version";
  const std::vector<ParseCase> cases = {
      {{"--list"}, ""},
      {{"--help"}, ""},
      {{"--install", "--all"}, ""},
      {{"--terminal", "A", "--uninstall", "--terminal=B"}, ""},
      {{"--install"}, "--install needs --all or --terminal NAME"},
      {{"--uninstall"}, "--uninstall needs --all or --terminal NAME"},
      {{"--install", "--uninstall", "--all"}, "give only one of " + COMMANDS},
      {{"--list", "--list"}, "give only one of " + COMMANDS},
      {{"--all"}, "give one of " + COMMANDS},
      {{"--add-folder"}, "--add-folder needs a value: the folder's full path"},
      {{"--remove-folder="}, "--remove-folder needs a value: the folder's full path"},
      {{"--add-folder", "--list"}, "--add-folder needs a value: the folder's full path"},
      {{"--add-folder", "/x", "--list"}, "give only one of " + COMMANDS},
      {{"--add-folder", "/x", "--all"}, "--all and --terminal go with --install, --uninstall or --recover only"},
      {{"--recover"}, "--recover needs --all or --terminal NAME"},
      {{"--help=x"}, "unknown option '--help=x'"},
      {{"--install", "--terminal"}, TERMINAL_NEEDS_A_VALUE},
      {{"--install", "--terminal", "--all"}, TERMINAL_NEEDS_A_VALUE},
      {{"--install", "--terminal", ""}, TERMINAL_NEEDS_A_VALUE},
      {{"--install", "--terminal="}, TERMINAL_NEEDS_A_VALUE},
      {{"--install", "--all", "--terminal", "A"}, "give either --all or --terminal NAME, not both"},
      {{"--list", "--all"}, "--all and --terminal go with --install, --uninstall or --recover only"},
      {{"--version", "--terminal", "A"}, "--all and --terminal go with --install, --uninstall or --recover only"},
      {{"--list", "--verbose"}, "unknown option '--verbose'"},
      {{"--list", "-l"}, "unknown option '-l'"},
      {{"--list", "extra"}, "unexpected argument 'extra'"},
      // An argument echoed in the message cannot move the cursor or break the line.
      {{"--list", "--bogus\x1b[2K"}, "unknown option '--bogus\\x1B[2K'"},
      {{"--list", "extra\nok"}, "unexpected argument 'extra\\x0Aok'"},
      {{"--list", "--language", "x\x1b[1A"},
       "unknown language 'x\\x1B[1A' for --language: give one of en, ru, zh-CN, ja, es, pt-BR, de, tr, ar"},
      {{"--install", "--all", "--json", "--check", "--force"}, ""},
      {{"--check", "--uninstall", "--terminal", "A", "--json"}, ""},
      {{"--list", "--json"}, ""},
      {{"--list", "--check"}, "--check goes with --install, --uninstall and --recover only"},
      {{"--uninstall", "--all", "--force"}, "--force goes with --install only"},
      {{"--version", "--json"}, "--json goes with --list, --install, --uninstall and --recover only"},
      {{"--install", "--terminal", "--json"}, TERMINAL_NEEDS_A_VALUE},
  };
  for (const ParseCase& c : cases) {
    std::string joined;
    for (const std::string& arg : c.args) joined += arg + " ";
    EXPECT_EQ(parse_arguments(c.args).error, c.error) << joined;
  }
}

TEST(CommandLineParse, TerminalsKeepTheirOrderAndText) {
  const ParsedArguments parsed =
      parse_arguments({"--uninstall", "--terminal", "B 1", "--terminal=/x/A", "--terminal", "-odd"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.command_line.command, Command::Uninstall);
  EXPECT_FALSE(parsed.command_line.all);
  // Both spellings, with a space and with an equals sign, go into one list in the order they were
  // typed. "-odd" is accepted as a name although it starts with a dash, because it is no option
  // the parser knows.
  EXPECT_EQ(parsed.command_line.terminals, (Args{"B 1", "/x/A", "-odd"}));

  for (const Args& args : {Args{"--add-folder", "/x/My Folder"}, Args{"--add-folder=/x/My Folder"}}) {
    const ParsedArguments folder = parse_arguments(args);
    ASSERT_TRUE(folder.ok()) << folder.error;
    EXPECT_EQ(folder.command_line.command, Command::AddFolder);
    EXPECT_EQ(folder.command_line.folder, "/x/My Folder");
  }
  // A relative path is no usage error: the parser takes it, and turning it into a full path is
  // left to the command.
  EXPECT_EQ(parse_arguments({"--remove-folder", "rel"}).command_line.command, Command::RemoveFolder);
}

// --language with nothing else opens the window in that language; an unknown code, or one
// with other arguments, is the command line's, which refuses the unknown code listing the codes.
TEST(CommandLineLanguage, AloneItOpensTheWindowInThatLanguage) {
  for (const Args& args : {Args{"--language", "ru"}, Args{"--language=pt-BR"}, Args{"--language", "pt_BR"},
                           Args{"--language", "es-MX"}, Args{"--language", "zh-Hans"}, Args{"--language", "en"}}) {
    EXPECT_FALSE(is_command_line(args)) << args.back();
    // "--language=" is 11 characters long, so substr(11) leaves the code. The code comes back as
    // it was typed: pt_BR stays pt_BR and is not turned into pt-BR here.
    EXPECT_EQ(window_language(args), args.size() == 1 ? args[0].substr(11) : args[1]);
  }
  for (const Args& args : {Args{"--language", "xx"}, Args{"--language", "zh-TW"}, Args{"--language"},
                           Args{"--language="}, Args{"--language", "ru", "--list"}, Args{"--language", "ru", "x"}}) {
    EXPECT_TRUE(is_command_line(args)) << ::testing::PrintToString(args);
    // The two functions must agree: whatever goes to the command line names no window language.
    // That holds for a valid code as well once another argument stands beside it, as in
    // "--language ru --list".
    EXPECT_EQ(window_language(args), std::nullopt) << ::testing::PrintToString(args);
  }
  EXPECT_EQ(parse_arguments({"--language", "xx"}).error,
            "unknown language 'xx' for --language: give one of en, ru, zh-CN, ja, es, pt-BR, de, tr, ar");
  EXPECT_EQ(parse_arguments({"--language", "zh-TW"}).error,
            "unknown language 'zh-TW' for --language: give one of en, ru, zh-CN, ja, es, pt-BR, de, tr, ar");
  EXPECT_EQ(parse_arguments({"--language"}).error,
            "--language needs a value: one of en, ru, zh-CN, ja, es, pt-BR, de, tr, ar");
  // With a command the code is checked, and the command runs as ever (in English).
  const ParsedArguments listed = parse_arguments({"--language", "ru", "--list"});
  ASSERT_TRUE(listed.ok()) << listed.error;
  EXPECT_EQ(listed.command_line.command, Command::List);
  // An empty error means that the language option may also follow the command, and in its other
  // spelling.
  EXPECT_EQ(parse_arguments({"--list", "--language=de"}).error, "");
}

// The core's messages in the command line's words: its own commands named, names escaped
// (for --json as they are), the template's line breaks kept.
TEST(CommandLineWords, CommandsNamesAndTimes) {
  const test::TimeZone zone("XYZ+5");
  static constexpr MessageText INSTALL{"command_install", "INSTALL FILES"};
  static constexpr MessageText UNINSTALL{"command_uninstall", "UNINSTALL FILES"};
  static constexpr MessageText PLAN{"plan", "%1 and %2 will first finish the install interrupted at %3."};
  static constexpr MessageText TWO_LINES{"two_lines", "Files not found:\n%1\nLooked in: %2"};
  const Message plan(PLAN, {Message(INSTALL), Message(UNINSTALL), Message::time("2027-01-02 01:18:42 UTC")});
  EXPECT_EQ(plan.english(), "INSTALL FILES and UNINSTALL FILES will first finish the install interrupted at 2027-01-01 20:18:42 -05:00.");
  EXPECT_EQ(command_line_text(plan), "--install and --uninstall will first finish the install interrupted at 2027-01-01 20:18:42 -05:00.");
  EXPECT_EQ(named_time(plan), "2027-01-02T01:18:42Z");
  EXPECT_EQ(named_time(Message(TWO_LINES, {Message::text("a"), Message::text("b")})), std::nullopt);
  const Message lines(TWO_LINES, {Message::text("Core\x1b[2K.ex5"), Message::path("/kit\tfolder")});
  EXPECT_EQ(command_line_text(lines), "Files not found:\nCore\\x1B[2K.ex5\nLooked in: /kit\\x09folder");
  EXPECT_EQ(command_line_text(lines, Names::as_they_are), "Files not found:\nCore\x1b[2K.ex5\nLooked in: /kit\tfolder");
}

// Lines of a text, without their line feeds.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Three files in three of the four categories. Expected values such as "2 of 3" and the file count
// 3 in the JSON rest on this number. Scripts stay empty here, and the tests about missing files
// put their names there.
const FileLists KIT_LISTS{
    .experts = {"Core.ex5"},
    .indicators = {"Meter.ex5"},
    .scripts = {},
    .templates = {"chart.tpl"},
};

// A program folder with a kit and its saved lists, and an APPDATA with terminals.
class CommandLineRun : public test::TempDirTest {
 protected:
  // Each kit file holds its own name as content, so comparing a copy with its name shows that the
  // right file arrived in the right place. No terminal exists yet: a test adds those it needs, and
  // a test without one starts with no appdata folder at all.
  void SetUp() override {
    for (const char* name : {"Core.ex5", "Meter.ex5", "chart.tpl"}) test::write_bytes(program() / name, name);
    save(KIT_LISTS);
    context.program_dir = program();
    context.environment.appdata = path_to_utf8(dir / "appdata");
  }

  fs::path program() const { return dir / "program"; }
  fs::path terminal(const std::string& folder) const {
    return dir / "appdata" / "MetaQuotes" / "Terminal" / path_from_utf8(folder);
  }
  std::string terminal_text(const std::string& folder) const { return path_to_utf8(terminal(folder)); }

  // A failed ASSERT leaves this helper but not the test that called it, so the test is marked as
  // failed and still goes on.
  void save(const FileLists& lists) { ASSERT_TRUE(save_config(program(), lists).ok()); }

  void add_terminal(const std::string& folder, const std::string& broker) {
    // The MQL5 folder is what makes the folder a terminal for the scan, and the last part of the
    // path in origin.txt becomes its display name. With folder "AAA" and broker "Alpha MT5", the
    // output has "AAA" as the folder and "Alpha MT5" as the name.
    fs::create_directories(terminal(folder) / "MQL5");
    test::write_bytes(terminal(folder) / "origin.txt", test::origin_utf16("C:\\Program Files\\" + broker));
  }

  fs::path copy_in(const std::string& folder, Category category, const std::string& name) const {
    return category_folder(terminal(folder), category) / name;
  }

  // Every --json document of the test meets the schema.
  void TearDown() override { EXPECT_EQ(schema_violations(documents, dir / "documents.json"), ""); }

  // Runs the command line; its output lands in `out` and `err`.
  int run(const Args& args) {
    out.str("");
    err.str("");
    const int status = run_command_line(args, context, out, err);
    // The document is kept whatever the exit status was, so error documents have to meet the
    // schema just as listings and results do.
    if (std::find(args.begin(), args.end(), "--json") != args.end()) documents.push_back(out.str());
    return status;
  }

  // Runs with --json added; the document it printed, which is all of its standard output.
  json run_json(Args args, int expected_status) {
    args.push_back("--json");
    // A wrong status is noted without ending the helper, so the document is still parsed and
    // returned. The parser throws on text that is not exactly one JSON value, so a stray line
    // before or after the document fails the test.
    EXPECT_EQ(run(args), expected_status) << out.str() << err.str();
    return json::parse(out.str());
  }

  // The tree of every terminal, to show that a refused command touched nothing.
  std::vector<std::string> terminals_tree() const { return test::tree_listing(dir / "appdata"); }

  CommandContext context;
  std::ostringstream out;
  std::ostringstream err;
  std::vector<std::string> documents;  // every --json document printed
};

TEST_F(CommandLineRun, ListShowsEachTerminalInScanOrderWithItsStatus) {
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  add_terminal("CCC", "Alpha MT5");  // display names can repeat; the folder tells them apart
  ASSERT_EQ(run({"--install", "--terminal", "BBB", "--terminal", "CCC"}), 0) << err.str();
  // One of the three copies is taken away again, which turns CCC from "Installed" into "Partly
  // installed (2 of 3)".
  fs::remove(copy_in("CCC", Category::Templates, "chart.tpl"));

  ASSERT_EQ(run({"--list"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  std::vector<std::string> expected;
  // The expected lines are built from a fresh scan, because the order of the terminals follows
  // neither their names nor the order in which they were made.
  for (const TerminalInfo& scanned : get_mt5_folders(context.environment)) {
    const std::string folder = fs::path(scanned.path).filename().string();
    const std::string status =
        folder == "AAA" ? "Not installed" : folder == "BBB" ? "Installed" : "Partly installed (2 of 3)";
    // The name as the window shows it: the twins with their short ids.
    const std::string label = folder == "BBB" ? scanned.name : scanned.name + " (" + folder + ")";
    expected.push_back(folder + "\t" + status + "\t" + label + "\t" + scanned.path);
  }
  // Without this check a scan that finds nothing would pass, with an empty list on both sides.
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(lines_of(out.str()), expected);
}

TEST_F(CommandLineRun, InstallAllServesEveryTerminalAndSaysSo) {
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  ASSERT_EQ(run({"--install", "--all"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");

  std::vector<std::string> expected;
  for (const TerminalInfo& scanned : get_mt5_folders(context.environment))
    expected.push_back("ok\t" + fs::path(scanned.path).filename().string() + "\t" + scanned.name);
  expected.push_back("Installed successfully to 2 terminals.");
  EXPECT_EQ(lines_of(out.str()), expected);
  // The bytes are compared and not just the presence of the files, in an experts folder and in the
  // templates folder, which lies at a different depth below MQL5.
  for (const std::string folder : {"AAA", "BBB"}) {
    EXPECT_EQ(test::read_bytes(copy_in(folder, Category::Experts, "Core.ex5")), "Core.ex5");
    EXPECT_EQ(test::read_bytes(copy_in(folder, Category::Templates, "chart.tpl")), "chart.tpl");
  }
}

TEST_F(CommandLineRun, NamedTerminalsAloneAreServedByFolderNameOrFullPath) {
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  add_terminal("CCC", "Gamma MT5");
  // Named out of scan order and twice: each is served once, in scan order.
  ASSERT_EQ(run({"--install", "--terminal", terminal_text("CCC"), "--terminal", "AAA", "--terminal=AAA"}), 0)
      << err.str();

  const std::vector<std::string> lines = lines_of(out.str());
  // Three names for two folders: CCC by its path and AAA twice, once in each spelling. That makes
  // two terminal lines and the summary.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "Installed successfully to 2 terminals.");
  EXPECT_TRUE(fs::exists(copy_in("AAA", Category::Experts, "Core.ex5")));
  EXPECT_FALSE(fs::exists(copy_in("BBB", Category::Experts, "Core.ex5")));
  EXPECT_TRUE(fs::exists(copy_in("CCC", Category::Experts, "Core.ex5")));

  // A path that leads to the same folder in other words names it too.
  ASSERT_EQ(run({"--uninstall", "--terminal", path_to_utf8(terminal("BBB") / ".." / "CCC")}), 0) << err.str();
  EXPECT_EQ(lines_of(out.str()), (std::vector<std::string>{"ok\tCCC\tGamma MT5", "Deleted files from 1 terminals."}));
  EXPECT_FALSE(fs::exists(copy_in("CCC", Category::Experts, "Core.ex5")));
}

TEST_F(CommandLineRun, FolderNamesCompareAsThePlatformsFileNames) {
  add_terminal("D0E8209F", "Alpha MT5");
  // Windows ignores the case of file names, so a name typed in lower case is the folder.
  EXPECT_EQ(run({"--install", "--terminal", "d0e8209f"}), test::on_windows() ? 0 : 2) << err.str();
  // The copy must exist exactly where the name was accepted. On the other platforms status 2 goes
  // together with nothing written.
  EXPECT_EQ(fs::exists(copy_in("D0E8209F", Category::Experts, "Core.ex5")), test::on_windows());
}

TEST_F(CommandLineRun, NonAsciiFolderNamesWork) {
  const std::string folder = "Vorm\xC3\xA4lin \xE6\x97\xA5\xE6\x9C\xAC";  // "Vormälin 日本"
  add_terminal(folder, "Broker MT5");
  ASSERT_EQ(run({"--install", "--terminal", folder}), 0) << err.str();
  // Plain output carries the UTF-8 bytes of the name as they are. Only the --json documents escape
  // them.
  EXPECT_EQ(lines_of(out.str()).front(), "ok\t" + folder + "\tBroker MT5");
  ASSERT_EQ(run({"--list"}), 0);
  EXPECT_EQ(out.str(), folder + "\tInstalled\tBroker MT5\t" + path_to_utf8(terminal(folder)) + "\n");
}

// Control bytes of the output, which no name may bring to it.
bool holds_controls(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F;
  });
}

TEST_F(CommandLineRun, NamesCannotForgeTheOutput) {
  // Windows folder names cannot hold control characters; an origin.txt can, and so can a
  // Linux folder name.
  struct Case {
    std::string folder;
    std::string broker;  // the origin.txt's folder name, which becomes the display name
  };
  const bool windows = test::on_windows();
  const std::vector<Case> cases = {
      {windows ? "Tab_ID" : "Tab\tID", "Clear\x1b[1A\x1b[2KInstalled\x1b]0;title\x07"},
      {"Tab ID", "Nul\x01Vt\vFf\f"},
      {windows ? "Line_Feed" : "Line\nFeed", "Nel\xc2\x85Ls\xe2\x80\xa8Ps\xe2\x80\xa9Rlo\xe2\x80\xae"},
      {"Plain", "Tab\tBroker\r\nMT5"},
  };
  for (const Case& c : cases) add_terminal(c.folder, c.broker);
  ASSERT_EQ(run({"--list"}), 0) << err.str();
  const std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), cases.size()) << out.str();
  EXPECT_FALSE(holds_controls(out.str())) << out.str();
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << out.str();
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
  if (!windows) {
    EXPECT_NE(out.str().find("Tab\\x09ID\tNot installed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Tab ID\tNot installed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("/Line\\x0AFeed\n"), std::string::npos) << out.str();
  }
  EXPECT_NE(out.str().find("Clear\\x1B[1A\\x1B[2KInstalled\\x1B]0;title\\x07"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Nel\\u0085Ls\\u2028Ps\\u2029Rlo\\u202E"), std::string::npos) << out.str();

  // The lines of a command, and its log, hold one line per terminal too.
  ASSERT_EQ(run({"--install", "--all"}), 0) << err.str();
  EXPECT_EQ(lines_of(out.str()).size(), cases.size() + 1) << out.str();
  EXPECT_FALSE(holds_controls(out.str())) << out.str();
}

TEST_F(CommandLineRun, AFailingTerminalIsNamedWithItsReasonAndTheOthersAreServed) {
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  // A folder where the copy must go: the install there fails.
  fs::create_directories(copy_in("BBB", Category::Indicators, "Meter.ex5") / "inside");

  // Status 1 stands for a run in which a terminal failed, while the others were still served.
  // Status 2 is for a run refused before it touched a terminal.
  EXPECT_EQ(run({"--install", "--all"}), 1);
  const std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 3u) << out.str();
  // Searched for and not read by position, since the scan may give either terminal first. Only the
  // summary has a fixed place, at the end.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ok\tAAA\tAlpha MT5"), lines.end()) << out.str();
  const auto failed = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("failed\tBBB\tBeta MT5\t"); });
  ASSERT_NE(failed, lines.end()) << out.str();
  EXPECT_NE(failed->find(path_to_utf8(copy_in("BBB", Category::Indicators, "Meter.ex5"))), std::string::npos) << *failed;
  EXPECT_EQ(lines.back(), "Installed successfully to 1 terminals.");
  // The reason stands on the terminal's own line of standard output, so standard error has nothing
  // to add.
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineRun, RefusalsComeBeforeAnyTerminalIsTouched) {
  add_terminal("AAA", "Alpha MT5");
  ASSERT_EQ(run({"--install", "--all"}), 0);
  // Taken after an install, so that the tree holds copies which a refused uninstall could wrongly
  // delete.
  const std::vector<std::string> before = terminals_tree();

  struct Refusal {
    const char* name;
    FileLists lists;
    Args args;
    std::string message;
  };
  FileLists refused = KIT_LISTS;
  // Two of the three names are refused. The message must list those two in their order and leave
  // out Core.ex5.
  refused.experts = {"Core.ex5", "../up.ex5", "C:evil.ex5"};
  FileLists missing = KIT_LISTS;
  // The same name is given twice on purpose: the message repeats the entries as they are listed
  // and does not merge them.
  missing.scripts = {"Gone.ex5", "sub/Gone.ex5", "Gone.ex5"};
  // Each message is compared whole. In the case of the unknown terminal, AAA is known and could be
  // served, yet one wrong name refuses the entire command, so a mistyped call never does half its
  // work.
  const std::vector<Refusal> refusals = {
      {"refused entries at install", refused, {"--install", "--all"},
       "These entries are not file names inside the program folder:\n../up.ex5, C:evil.ex5\n"},
      {"refused entries at uninstall", refused, {"--uninstall", "--all"},
       "These entries are not file names inside the program folder:\n../up.ex5, C:evil.ex5\n"},
      {"missing kit files", missing, {"--install", "--all"},
       "Files not found:\nGone.ex5, sub/Gone.ex5, Gone.ex5\nLooked in: " + path_to_utf8(program()) + "\n"},
      {"an unknown terminal among known ones", KIT_LISTS, {"--uninstall", "--terminal", "AAA", "--terminal", "ZZZ"},
       "Unknown terminal 'ZZZ': --list shows the terminals found.\n"},
      {"a usage error", KIT_LISTS, {"--uninstall"},
       "VormalinManager: --uninstall needs --all or --terminal NAME\nTry 'VormalinManager --help'.\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // The lists go to the config file, from which the next run reads them, so each case has to
    // save its own before it runs.
    save(refusal.lists);
    EXPECT_EQ(run(refusal.args), 2);
    EXPECT_EQ(err.str(), refusal.message);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(terminals_tree(), before);
  }
}

TEST_F(CommandLineRun, FailuresAreLoggedWithTheCommandAndSuccessesAreNot) {
  context.log_file = dir / "logs" / "VormalinManager.log";
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  ASSERT_EQ(run({"--install", "--terminal", "AAA"}), 0);
  ASSERT_EQ(run({"--list"}), 0);
  // An install that succeeds and a listing must not even create the file or its folder.
  EXPECT_FALSE(fs::exists(context.log_file));

  // From here on four runs fail in four ways: at a terminal, by an unknown name, by an unknown
  // option and by a missing kit file. Each of them adds one line to the log, in this order.
  fs::create_directories(copy_in("BBB", Category::Indicators, "Meter.ex5") / "inside");
  ASSERT_EQ(run({"--install", "--all"}), 1);
  ASSERT_EQ(run({"--uninstall", "--terminal", "ZZZ"}), 2);
  ASSERT_EQ(run({"--bogus"}), 2);
  FileLists missing = KIT_LISTS;
  missing.scripts = {"Gone.ex5"};
  save(missing);
  ASSERT_EQ(run({"--install", "--all"}), 2);

  // One line per failure, whatever line breaks its text has: "<date> <time> <command>: <text>".
  const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )";
  const std::string end = test::on_windows() ? "\r\n" : "\n";
  const std::string meter = path_to_utf8(copy_in("BBB", Category::Indicators, "Meter.ex5"));
  // Line breaks inside a message have become spaces, as in "Files not found: Gone\.ex5 Looked
  // in:". In the third line the program's name stands twice, first as part of the logged command
  // and then as the start of the message itself.
  const std::vector<std::string> expected = {
      "VormalinManager --install --all: Error at Beta MT5: .*",
      "VormalinManager --uninstall --terminal ZZZ: Unknown terminal 'ZZZ': --list shows the terminals found\\.",
      "VormalinManager --bogus: VormalinManager: unknown option '--bogus' Try 'VormalinManager --help'\\.",
      "VormalinManager --install --all: Files not found: Gone\\.ex5 Looked in: .*",
  };
  std::string pattern;
  for (const std::string& line : expected) pattern += stamp + line + end;
  const std::string logged = test::read_bytes(context.log_file);
  // regex_match has to cover the whole file, so an extra, missing or misplaced line fails the
  // check. The ".*" parts cannot run on into the next line, because a dot matches no line break in
  // this grammar.
  EXPECT_TRUE(std::regex_match(logged, std::regex(pattern))) << logged;
  // The paths are looked up as plain text, since they may hold characters such as backslashes that
  // a pattern would read differently.
  EXPECT_NE(logged.find(meter), std::string::npos) << logged;
  EXPECT_NE(logged.find("Looked in: " + path_to_utf8(program())), std::string::npos) << logged;
}

TEST_F(CommandLineRun, UninstallNeedsNoKitAndAsksNothing) {
  add_terminal("AAA", "Alpha MT5");
  ASSERT_EQ(run({"--install", "--all"}), 0);
  // The files of the kit are gone but the saved lists remain, and the names in them are all that
  // an uninstall needs.
  for (const char* name : {"Core.ex5", "Meter.ex5", "chart.tpl"}) fs::remove(program() / name);

  EXPECT_EQ(run({"--uninstall", "--all"}), 0) << err.str();
  EXPECT_EQ(out.str(), "ok\tAAA\tAlpha MT5\nDeleted files from 1 terminals.\n");
  EXPECT_FALSE(fs::exists(copy_in("AAA", Category::Experts, "Core.ex5")));
  EXPECT_TRUE(fs::is_directory(category_folder(terminal("AAA"), Category::Experts)));  // folders stay
}

TEST_F(CommandLineRun, NoTerminalToActOn) {
  // No terminal was added, so there is nothing to act on. That refuses an install with status 2,
  // while a listing of the same empty scan prints nothing and ends with 0.
  EXPECT_EQ(run({"--install", "--all"}), 2);
  EXPECT_EQ(err.str(), "No MT5 Terminals found.\n");
  EXPECT_EQ(out.str(), "");
  // Listing nothing is no failure.
  EXPECT_EQ(run({"--list"}), 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommandLineRun, ANameOfTwoTerminalsIsRefused) {
  if (test::on_windows()) GTEST_SKIP() << "two terminal roots exist only in Wine prefixes";
  // Starts from an empty environment, so that neither the fixture's APPDATA nor the home folder of
  // the person running the tests adds a terminal. The prefix set in the next line is then the
  // single place searched.
  context.environment = ScanEnvironment{};
  context.environment.wineprefix = path_to_utf8(dir / "prefix");
  // Both users get a data folder with the same name and without an origin.txt, which is why the
  // message below calls them "Unknown". With equal names and equal ids, only the path is left to
  // tell them apart.
  for (const std::string user : {"one", "two"}) {
    fs::create_directories(dir / "prefix" / "drive_c" / "users" / user / "AppData" / "Roaming" / "MetaQuotes" /
                           "Terminal" / "SAME" / "MQL5");
  }
  ASSERT_EQ(get_mt5_folders(context.environment).size(), 2u);
  const auto root_of = [&](const char* user) {
    return path_to_utf8(dir / "prefix" / "drive_c" / "users" / user / "AppData" / "Roaming" / "MetaQuotes" / "Terminal" /
                        "SAME");
  };
  const std::string one = root_of("one");
  EXPECT_EQ(run({"--install", "--terminal", "SAME"}), 2);
  // The same id in two prefixes: only the full path tells them apart, in the window too.
  EXPECT_EQ(err.str(), "Terminal 'SAME' matches 2 terminals; give the one you mean as the window shows it, or its "
                       "full path:\n  Unknown (SAME) (" + one + ")\n  Unknown (SAME) (" + root_of("two") + ")\n");

  EXPECT_EQ(run({"--install", "--terminal", one}), 0) << err.str();
  EXPECT_TRUE(fs::exists(fs::path(one) / "MQL5" / "Experts" / "Core.ex5"));
}

TEST_F(CommandLineRun, FirstStartWritesTheDefaults) {
  // SetUp has saved a config already. Without it the program meets the folder as it does on its
  // first start.
  fs::remove(config_path(program()));
  add_terminal("AAA", "Alpha MT5");
  // The defaults name files this kit lacks.
  EXPECT_EQ(run({"--install", "--all"}), 2);
  // Only the start of the message is compared, so the rest of the default names may change without
  // touching this test. The next check shows that the defaults are written even though the install
  // itself was refused.
  EXPECT_TRUE(err.str().starts_with("Files not found:\nVormalin_Core.ex5, ")) << err.str();
  EXPECT_TRUE(fs::exists(config_path(program())));
}

TEST_F(CommandLineRun, DefaultsThatCannotBeWrittenAreReportedAndUsed) {
  if (!test::can_run_without_overrides())
    GTEST_SKIP() << "needs a child process without root's override rights (Linux only)";
  fs::remove(config_path(program()));
  add_terminal("AAA", "Alpha MT5");
  // Root writes anywhere; the run happens in a child that has dropped that right.
  fs::permissions(program(), fs::perms::owner_read | fs::perms::owner_exec);
  // What the child writes to out and err stays in its own memory, so the function returns status,
  // output and error text as one string, with a bar between them.
  const auto result = test::run_without_overrides([&] {
    const int status = run({"--list"});
    return std::to_string(status) + "|" + out.str() + "|" + err.str();
  });
  // The rights come back before the comparison, so the folder can be changed and deleted again
  // whatever the result is.
  fs::permissions(program(), fs::perms::owner_all);
  // Status 0 with the usual listing shows that the defaults were used from memory. The error text
  // names the config file and the reason it could not be written.
  EXPECT_EQ(result, "0|AAA\tNot installed\tAlpha MT5\t" + path_to_utf8(terminal("AAA")) + "\n|" +
                        describe(config_path(program()), std::make_error_code(std::errc::permission_denied)) + "\n");
}

TEST_F(CommandLineRun, ListShowsPortableAndAddedFoldersAsTheWindowDoes) {
  add_terminal("AAA", "Alpha MT5");
  const fs::path portable = dir / "programs" / "Broker MT5";
  fs::create_directories(portable / "MQL5");
  // The program file beside MQL5 is what makes this folder a portable installation. It is found
  // because program_files points at the folder above it.
  test::write_bytes(portable / "terminal64.exe", "MZ");
  context.environment.program_files = path_to_utf8(dir / "programs");
  const fs::path added = dir / "added";
  const fs::path gone = dir / "gone";
  fs::create_directories(added / "MQL5");
  context.added_folders_file = dir / "user" / "added_folders.json";
  // One of the two remembered folders was never created. It must stay in the list as "Not found"
  // and must not drop out silently.
  save_remembered_folders(context.added_folders_file, {path_to_utf8(added), path_to_utf8(gone)});

  ASSERT_EQ(run({"--list"}), 0) << err.str();
  // A fixed order can be expected here, as each group is known: the APPDATA terminal, then the
  // portable one, then the added folders in the order they were remembered.
  EXPECT_EQ(lines_of(out.str()),
            (std::vector<std::string>{"AAA\tNot installed\tAlpha MT5\t" + path_to_utf8(terminal("AAA")),
                                      "Broker MT5\tNot installed\tBroker MT5 (portable)\t" + path_to_utf8(portable),
                                      "added\tNot installed\tadded\t" + path_to_utf8(added),
                                      "gone\tNot found\tgone\t" + path_to_utf8(gone)}));

  // Any folder holding MQL5 can be served, listed or not; a unique display name too.
  const fs::path unlisted = dir / "unlisted";
  fs::create_directories(unlisted / "MQL5");
  ASSERT_EQ(run({"--install", "--terminal", path_to_utf8(unlisted), "--terminal", "Alpha MT5"}), 0) << err.str();
  EXPECT_TRUE(fs::exists(unlisted / "MQL5" / "Experts" / "Core.ex5"));
  EXPECT_TRUE(fs::exists(copy_in("AAA", Category::Experts, "Core.ex5")));
  // The folder above the portable installation exists but holds no MQL5 itself, so naming it is
  // refused.
  EXPECT_EQ(run({"--install", "--terminal", path_to_utf8(dir / "programs")}), 2);
}

TEST_F(CommandLineRun, UnknownOptionsAreUsageErrors) {
  // Options are matched exactly: neither a single dash before a long name nor capital letters will
  // do.
  for (const Args& args : {Args{"--bogus"}, Args{"-help"}, Args{"--LIST"}}) {
    EXPECT_EQ(run(args), 2) << args.front();
    EXPECT_NE(err.str().find("unknown option '" + args.front() + "'"), std::string::npos) << err.str();
  }
}

TEST_F(CommandLineRun, TheCommandLineStaysEnglishWhateverTheLanguage) {
  add_terminal("AAA", "Alpha MT5");
  ASSERT_EQ(run({"--list"}), 0) << err.str();
  // Copied out before the next run empties the stream, as the two listings are compared below.
  const std::string english = out.str();
  out.str("");
  ASSERT_EQ(run({"--language", "ru", "--list"}), 0) << err.str();
  EXPECT_EQ(out.str(), english);
  EXPECT_EQ(run({"--language", "klingon", "--list"}), 2);
  EXPECT_NE(err.str().find("unknown language 'klingon' for --language: give one of en, ru,"), std::string::npos)
      << err.str();
}

TEST_F(CommandLineRun, HelpAndVersionNeedNothing) {
  context.program_dir = dir / "no such folder";
  EXPECT_EQ(run({"--version"}), 0);
  EXPECT_EQ(out.str(), std::string("Vormalin Manager ") + INSTALLER_VERSION + "\nKit keys: none\n");
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_TRUE(out.str().starts_with("Usage: VormalinManager ")) << out.str();
  const std::string help = out.str();
  EXPECT_EQ(run({"-h"}), 0);
  EXPECT_EQ(out.str(), help);
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(fs::exists(context.program_dir));
}

// --add-folder and --remove-folder change the list the window shows, in the same file.
TEST_F(CommandLineRun, FoldersAreAddedAndRemovedForScripts) {
  context.added_folders_file = dir / "user" / "added_folders.json";
  add_terminal("AAA", "Alpha MT5");
  const fs::path outside = dir / "outside" / "Portable MT5";
  fs::create_directories(outside / "MQL5");
  // Plain bytes this time, not the UTF-16 text that add_terminal writes, and with a line break at
  // the end. The name "Named Broker" in the reply shows that this form is read too and that the
  // line break is dropped.
  test::write_bytes(outside / "origin.txt", "D:\\Brokers\\Named Broker\r\n");
  fs::create_directories(dir / "no data");

  ASSERT_EQ(run({"--add-folder", path_to_utf8(outside)}), 0) << err.str();
  EXPECT_EQ(out.str(), "Added to the list as 'Named Broker': " + path_to_utf8(outside) + "\n");
  ASSERT_EQ(run({"--list"}), 0);
  // The first column keeps the folder's own name and the third shows the one from origin.txt. The
  // added folder comes last, after the scanned terminal.
  EXPECT_EQ(lines_of(out.str()).back(), "Portable MT5\tNot installed\tNamed Broker\t" + path_to_utf8(outside));

  // Already listed (another spelling, or a scanned terminal): nothing to do, and no failure.
  EXPECT_EQ(run({"--add-folder", path_to_utf8(outside / "..") + "/Portable MT5/"}), 0);
  // The reply shows the path as the list has it, not the longer spelling with ".." and a closing
  // slash that was typed.
  EXPECT_EQ(out.str(), path_to_utf8(outside) + " is already in the list.\n");
  EXPECT_EQ(run({"--add-folder=" + terminal_text("AAA")}), 0);
  // Not a data folder: refused, nothing remembered.
  EXPECT_EQ(run({"--add-folder", path_to_utf8(dir / "no data")}), 2);
  EXPECT_TRUE(err.str().starts_with(path_to_utf8(dir / "no data") + " holds no MQL5 folder")) << err.str();

  // A folder gone since is taken off the list by its path; its files are not touched.
  fs::remove_all(outside / "MQL5");
  // Adding asks for an MQL5 folder but removing must not: otherwise a folder that has lost its
  // data could never be taken off the list.
  ASSERT_EQ(run({"--remove-folder", path_to_utf8(outside)}), 0) << err.str();
  EXPECT_EQ(out.str(), "Removed from the list (its files were not touched): " + path_to_utf8(outside) + "\n");
  EXPECT_TRUE(fs::exists(outside / "origin.txt"));
  EXPECT_EQ(load_remembered_folders(context.added_folders_file).folders, std::vector<std::string>{});
  // A second removal finds nothing to remove and is refused with status 2. Adding a folder that is
  // already listed, by contrast, counts as done and gives 0.
  EXPECT_EQ(run({"--remove-folder", path_to_utf8(outside)}), 2);
  EXPECT_EQ(err.str(), path_to_utf8(outside) + " is not among the added folders: --list shows the terminals listed.\n");
}

TEST_F(CommandLineRun, ARelativeFolderIsTakenFromTheCurrentFolderAndRememberedWhole) {
  context.added_folders_file = dir / "user" / "added_folders.json";
  fs::create_directories(dir / "work" / "rel" / "term" / "MQL5");
  // The current folder belongs to the whole process, so it is put back straight after the run and
  // before the ASSERT, which could otherwise leave the test with the wrong folder set for those
  // that follow.
  const fs::path before = fs::current_path();
  fs::current_path(dir / "work");
  const int status = run({"--add-folder", "rel/term"});
  fs::current_path(before);
  ASSERT_EQ(status, 0) << err.str();
  // Stored as a full path, so that a later run from any other folder still means the same place.
  EXPECT_EQ(load_remembered_folders(context.added_folders_file).folders,
            std::vector<std::string>{path_to_utf8(dir / "work" / "rel" / "term")});
}

// An added folder that is gone: its own line and count; never served, never a failure of
// --all (a stale folder must not fail every scripted run), but a failure when named.
TEST_F(CommandLineRun, AnAddedFolderNotFoundIsReportedApart) {
  context.added_folders_file = dir / "user" / "added_folders.json";
  add_terminal("AAA", "Alpha MT5");
  const fs::path gone = dir / "gone";
  save_remembered_folders(context.added_folders_file, {path_to_utf8(gone)});
  const std::string reason = "There is no MQL5 folder in " + path_to_utf8(gone) + " any more: the folder was moved or deleted.";

  EXPECT_EQ(run({"--install", "--all"}), 0) << err.str();
  EXPECT_EQ(lines_of(out.str()), (std::vector<std::string>{"ok\tAAA\tAlpha MT5", "not found\tgone\tgone\t" + reason,
                                                           "Installed successfully to 1 terminals.",
                                                           "Not found: 1 terminals."}));
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(run({"--uninstall", "--all"}), 0) << err.str();
  EXPECT_EQ(lines_of(out.str())[2], "Deleted files from 1 terminals.");
  EXPECT_EQ(lines_of(out.str())[3], "Not found: 1 terminals.");

  EXPECT_EQ(run({"--install", "--terminal", path_to_utf8(gone), "--terminal", "AAA"}), 1);
  EXPECT_EQ(lines_of(out.str()).back(), "Not found: 1 terminals.");
  EXPECT_FALSE(fs::exists(gone));

  // --all means the same in every command, with --check and in the document.
  EXPECT_EQ(run({"--recover", "--all"}), 0) << out.str();
  EXPECT_EQ(lines_of(out.str()), (std::vector<std::string>{"ok\tAAA\tAlpha MT5", "not found\tgone\tgone\t" + reason,
                                                           "Whole: 1 of 1 terminals.", "Not found: 1 terminals."}));
  EXPECT_EQ(run({"--recover", "--terminal", path_to_utf8(gone)}), 1);
  EXPECT_EQ(run({"--install", "--all", "--check"}), 0) << out.str();
  EXPECT_EQ(lines_of(out.str())[1], "not found\tgone\tgone\t" + reason);
  EXPECT_EQ(lines_of(out.str()).back(),
            "Check only, nothing was changed: 0 terminals would change, 1 unchanged, 0 would fail, 1 not found.");
  for (const char* command : {"--install", "--uninstall", "--recover"}) {
    for (const bool check : {false, true}) {
      SCOPED_TRACE(std::string(command) + (check ? " --check" : ""));
      Args args{command, "--all"};
      if (check) args.push_back("--check");
      const json document = run_json(args, 0);
      EXPECT_EQ(document.at("totals").at("failed"), 0);
      EXPECT_EQ(document.at("totals").at("not_found"), 1);
      const json& entry = document.at("terminals").at(1);
      EXPECT_EQ(entry.at("result"), "not_found");
      EXPECT_EQ(entry.at("reason").at("code"), "added_folder_gone");
    }
  }
  EXPECT_FALSE(fs::exists(gone));
}

// An interrupted install, as the command line tells it: its own commands named, the time
// local with its offset, and in the document the moment in UTC.
TEST_F(CommandLineRun, AnInterruptedInstallIsToldInTheCommandLinesWordsAndLocalTime) {
  const test::TimeZone zone("XYZ-2");
  add_terminal("AAA", "Alpha MT5");
  test::leave_killed_install(terminal("AAA"), prepare_kit(program(), KIT_LISTS), 1);
  const std::string will = "--install and --uninstall will first finish the install interrupted at 2026-12-15 12:00:00 +02:00.";
  ASSERT_EQ(run({"--list"}), 0) << err.str();
  EXPECT_EQ(out.str(), "AAA\tInterrupted\tAlpha MT5\t" + terminal_text("AAA") + "\t" + will + "\n");
  ASSERT_EQ(run({"--recover", "--all", "--check"}), 0) << err.str();
  EXPECT_EQ(lines_of(out.str()).front(), "changed\tAAA\tAlpha MT5\t" + will);

  const json listed = run_json({"--list"}, 0);
  EXPECT_EQ(listed.at("terminals").at(0).at("status_reason").at("text"), will);
  EXPECT_EQ(listed.at("terminals").at(0).at("status_reason").at("interrupted_at"), "2026-12-15T10:00:00Z");
  const json recovered = run_json({"--recover", "--all"}, 0);
  EXPECT_EQ(recovered.at("terminals").at(0).at("recovered"),
            json({{"code", "recovery_completed"},
                  {"text", "finished the install interrupted at 2026-12-15 12:00:00 +02:00"},
                  {"interrupted_at", "2026-12-15T10:00:00Z"}}));
}

// A terminal whose files cannot be examined says why, in the line and in the document.
TEST_F(CommandLineRun, AnUnknownStatusGivesItsReason) {
  if (test::on_windows()) GTEST_SKIP() << "symbolic links need privileges on Windows";
  add_terminal("AAA", "Alpha MT5");
  const fs::path core = copy_in("AAA", Category::Experts, "Core.ex5");
  fs::create_directories(core.parent_path());
  fs::create_symlink("Core.ex5", core);  // a link to itself
  ASSERT_EQ(run({"--list"}), 0) << err.str();
  const std::vector<std::string> fields = [&] {
    std::vector<std::string> split;
    std::istringstream line(lines_of(out.str()).at(0));
    for (std::string field; std::getline(line, field, '\t');) split.push_back(field);
    return split;
  }();
  ASSERT_EQ(fields.size(), 5u) << out.str();
  EXPECT_EQ(fields[1], "Unknown");
  EXPECT_NE(fields[4].find(path_to_utf8(core)), std::string::npos) << fields[4];
  const json listed = run_json({"--list"}, 0);
  EXPECT_EQ(listed.at("terminals").at(0).at("status_reason").at("text"), fields[4]);
}

// With an empty APPDATA the scan finds the terminals relative to the working folder; they
// are shown by their full paths, and --terminal takes either form.
TEST_F(CommandLineRun, PathsFoundRelativeAreShownFull) {
  add_terminal("AAA", "Alpha MT5");
  const fs::path before = fs::current_path();
  fs::current_path(dir / "appdata");
  context.environment.appdata = "";
  const std::vector<TerminalInfo> scanned = get_mt5_folders(context.environment);
  const std::string full = terminal_text("AAA");
  const bool relative = scanned.size() == 1 && path_from_utf8(scanned.front().path).is_relative();
  std::vector<std::string> listed;
  std::vector<int> statuses;
  statuses.push_back(run({"--list"}));
  listed.push_back(out.str());
  const json document = run_json({"--list"}, 0);
  if (relative) {
    statuses.push_back(run({"--install", "--terminal", scanned.front().path}));
    statuses.push_back(run({"--uninstall", "--terminal", full}));
  }
  fs::current_path(before);
  if (!relative) GTEST_SKIP() << "this platform's scan finds no terminal relative to an empty APPDATA";
  EXPECT_EQ(listed.front(), "AAA\tNot installed\tAlpha MT5\t" + full + "\n");
  EXPECT_EQ(document.at("terminals").at(0).at("path"), full);
  EXPECT_EQ(statuses, (std::vector<int>{0, 0, 0}));
}

// Linux folder names may hold any bytes: two that differ only in a stray byte print apart,
// and the document tells them apart by their bytes.
TEST_F(CommandLineRun, NamesThatAreNotUtf8StayApart) {
  if (test::on_windows()) GTEST_SKIP() << "Windows names are UTF-16";
  add_terminal("Bad\xff", "Alpha MT5");
  add_terminal("Bad\xfe", "Beta MT5");
  ASSERT_EQ(run({"--list"}), 0) << err.str();
  EXPECT_NE(out.str().find("Bad\\xFF\tNot installed\tAlpha MT5\t"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Bad\\xFE\tNot installed\tBeta MT5\t"), std::string::npos) << out.str();
  const json document = run_json({"--list"}, 0);
  std::set<std::string> bytes;
  for (const json& entry : document.at("terminals")) {
    EXPECT_EQ(entry.at("path"), terminal_text("Bad\xef\xbf\xbd"));  // U+FFFD for the stray byte
    bytes.insert(entry.at("path_bytes").get<std::string>());
  }
  EXPECT_EQ(bytes, (std::set<std::string>{hex_bytes(terminal_text("Bad\xff")), hex_bytes(terminal_text("Bad\xfe"))}));
  ASSERT_EQ(run({"--install", "--terminal", "Bad\xfe"}), 0) << err.str();
  EXPECT_TRUE(fs::exists(copy_in("Bad\xfe", Category::Experts, "Core.ex5")));
  EXPECT_FALSE(fs::exists(copy_in("Bad\xff", Category::Experts, "Core.ex5")));
}

// --terminal takes what the window shows for twins, their ids and unique starts of them, and
// display names without regard to case.
TEST_F(CommandLineRun, TwinsAreNamedAsTheWindowShowsThem) {
  const std::string one = "0F0F0F0F1111111111111111111111AA";
  const std::string two = "0F0F0F0F2222222222222222222222BB";
  add_terminal(one, "Twin Broker MT5");
  add_terminal(two, "Twin Broker MT5");
  add_terminal("5A2F0C61B83D4E97A1C6E2B7F9043D18", "B\xC3\xB6rse Z\xC3\xBCrich MT5");  // "Börse Zürich MT5"
  ASSERT_EQ(run({"--list"}), 0);
  const std::string listed = out.str();
  EXPECT_NE(listed.find("\tTwin Broker MT5 (0F0F0F0F1)\t" + terminal_text(one)), std::string::npos) << listed;
  EXPECT_NE(listed.find("\tTwin Broker MT5 (0F0F0F0F2)\t" + terminal_text(two)), std::string::npos) << listed;

  struct Case {
    std::string name;
    std::string served;  // the data folder served, or empty when refused
  };
  const std::vector<Case> cases = {
      {"Twin Broker MT5 (0F0F0F0F1)", one},
      {"twin broker mt5 (0f0f0f0f2)", two},
      {"0F0F0F0F1", one},
      {one, one},
      {"0F0F0F0F2222", two},
      {"B\xC3\x96RSE Z\xC3\x9CRICH mt5", "5A2F0C61B83D4E97A1C6E2B7F9043D18"},  // "BÖRSE ZÜRICH mt5"
      {"5A2F0C61", "5A2F0C61B83D4E97A1C6E2B7F9043D18"},
      {"5A2F0C6", ""},                                  // a start shorter than the short id
      {"5A2F", ""},
      {"0F0F0F0F", ""},                                // the start of two
      {"0F", ""},
      {"5A2F0C61B83D4E97A1C6E2B7F9043D18X", ""},
      {"Twin Broker MT5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "appdata" / "MetaQuotes" / "Terminal" / one / "MQL5" / "Experts");
    fs::remove_all(dir / "appdata" / "MetaQuotes" / "Terminal" / two / "MQL5" / "Experts");
    fs::remove_all(dir / "appdata" / "MetaQuotes" / "Terminal" / "5A2F0C61B83D4E97A1C6E2B7F9043D18" / "MQL5" / "Experts");
    const int status = run({"--install", "--terminal", c.name});
    if (c.served.empty()) {
      EXPECT_EQ(status, 2);
      continue;
    }
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(lines_of(out.str()).size(), 2u) << out.str();
    EXPECT_TRUE(fs::exists(copy_in(c.served, Category::Experts, "Core.ex5")));
  }
  // An ambiguous name lists the candidates as the window shows them.
  EXPECT_EQ(run({"--uninstall", "--terminal", "Twin Broker MT5"}), 2);
  EXPECT_EQ(err.str(), "Terminal 'Twin Broker MT5' matches 2 terminals; give the one you mean as the window shows it, "
                       "or its full path:\n  Twin Broker MT5 (0F0F0F0F1)  (" + terminal_text(one) +
                           ")\n  Twin Broker MT5 (0F0F0F0F2)  (" + terminal_text(two) + ")\n");
}

// ---------------------------------------------------------------------------------------
// --json, --check, --force

bool is_ascii(const std::string& text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison, hence the
  // cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The pointer leads into the document, so the document must stay alive while the result is used.
// It is null when no terminal has the id, and the tests therefore ask only for folders they have
// added.
const json* terminal_in(const json& document, const std::string& id) {
  for (const json& terminal : document.at("terminals"))
    if (terminal.at("id") == id) return &terminal;
  return nullptr;
}

TEST_F(CommandLineRun, JsonListDescribesEveryTerminalInAsciiAlone) {
  const std::string boerse = "B\xC3\xB6rse Z\xC3\xBCrich MT5";  // "Börse Zürich MT5"
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", boerse);
  add_terminal("CCC", "Alpha MT5");  // a twin: the window adds the short id
  ASSERT_EQ(run({"--install", "--terminal", "BBB", "--terminal", "CCC"}), 0) << err.str();
  fs::remove(copy_in("CCC", Category::Templates, "chart.tpl"));
  // All three copies are present in BBB but one has other bytes, which makes it "update_available"
  // and not "partly_installed".
  test::write_bytes(copy_in("BBB", Category::Indicators, "Meter.ex5"), "changed by hand");

  const json listed = run_json({"--list"}, 0);
  EXPECT_TRUE(is_ascii(out.str())) << out.str();
  // The doubled backslash looks for the six characters of the escape in the raw text. Once parsed,
  // the name compares equal to the UTF-8 text again, as checked further down.
  EXPECT_NE(out.str().find("B\\u00f6rse Z\\u00fcrich"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(listed.at("format"), 1);
  EXPECT_EQ(listed.at("command"), "list");
  EXPECT_EQ(listed.at("kit").at("folder"), path_to_utf8(program()));
  EXPECT_EQ(listed.at("kit").at("files"), 3);

  std::vector<std::string> order;
  for (const json& terminal : listed.at("terminals")) order.push_back(terminal.at("id"));
  std::vector<std::string> scan_order;
  for (const TerminalInfo& scanned : get_mt5_folders(context.environment))
    scan_order.push_back(fs::path(scanned.path).filename().string());
  EXPECT_EQ(order, scan_order);

  const json& alpha = *terminal_in(listed, "AAA");
  EXPECT_EQ(alpha.at("name"), "Alpha MT5");
  EXPECT_EQ(alpha.at("twin_suffix"), " (AAA)");
  EXPECT_EQ(alpha.at("path"), terminal_text("AAA"));
  EXPECT_EQ(alpha.at("kind"), "appdata");
  EXPECT_EQ(alpha.at("status"), "not_installed");
  EXPECT_EQ(alpha.at("status_text"), "Not installed");
  // The array names the files that are not in place as the kit has them: all three for AAA, the
  // changed one for BBB and the missing one for CCC.
  EXPECT_EQ(alpha.at("files").size(), 3u);
  // A listing has carried nothing out, so the key is absent altogether and not null.
  EXPECT_FALSE(alpha.contains("result"));

  const json& boerse_terminal = *terminal_in(listed, "BBB");
  EXPECT_EQ(boerse_terminal.at("name"), boerse);
  EXPECT_EQ(boerse_terminal.at("twin_suffix"), "");
  EXPECT_EQ(boerse_terminal.at("status"), "update_available");
  EXPECT_EQ(boerse_terminal.at("files"),
            json::parse(R"([{"path": "MQL5/Indicators/Meter.ex5", "state": "differs"}])"));

  const json& twin = *terminal_in(listed, "CCC");
  EXPECT_EQ(twin.at("twin_suffix"), " (CCC)");
  EXPECT_EQ(twin.at("status"), "partly_installed");
  EXPECT_EQ(twin.at("status_text"), "Partly installed (2 of 3)");
  EXPECT_EQ(twin.at("present"), 2);
  EXPECT_EQ(twin.at("total"), 3);
  EXPECT_EQ(twin.at("files"), json::parse(R"([{"path": "MQL5/Profiles/Templates/chart.tpl", "state": "missing"}])"));

  // The three terminals fall into three different groups, 1 + 1 + 1, and the groups without a
  // terminal still appear with 0.
  EXPECT_EQ(listed.at("totals"), json::parse(R"({"terminals": 3, "installed": 0, "update_available": 1,
      "partly_installed": 1, "not_installed": 1, "interrupted": 0, "busy": 0, "not_found": 0, "unknown": 0})"));
}

TEST_F(CommandLineRun, ASecondInstallIsUnchangedAndWritesNothing) {
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  const json first = run_json({"--install", "--all"}, 0);
  EXPECT_EQ(first.at("totals"), json::parse(R"({"terminals": 2, "changed": 2, "unchanged": 0, "failed": 0, "not_found": 0, "cancelled": 0})"));
  for (const json& terminal : first.at("terminals")) {
    EXPECT_EQ(terminal.at("result"), "changed");
    EXPECT_EQ(terminal.at("reason"), nullptr);
    EXPECT_EQ(terminal.at("status"), "installed");  // as the command left it
  }
  const std::vector<std::string> installed = test::tree_with_contents(dir / "appdata");
  std::vector<fs::file_time_type> times;
  for (const std::string folder : {"AAA", "BBB"}) times.push_back(fs::last_write_time(copy_in(folder, Category::Experts, "Core.ex5")));

  const json second = run_json({"--install", "--all"}, 0);
  EXPECT_EQ(second.at("totals").at("unchanged"), 2);
  EXPECT_EQ(second.at("totals").at("changed"), 0);
  EXPECT_EQ(test::tree_with_contents(dir / "appdata"), installed);
  EXPECT_EQ(fs::last_write_time(copy_in("AAA", Category::Experts, "Core.ex5")), times[0]);

  // Without --json the lines stay as they were: a terminal left as it is was served too.
  ASSERT_EQ(run({"--install", "--terminal", "AAA"}), 0);
  EXPECT_EQ(out.str(), "ok\tAAA\tAlpha MT5\nInstalled successfully to 1 terminals.\n");

  // --force writes all the same; one terminal's changed file alone makes it changed.
  EXPECT_EQ(run_json({"--install", "--all", "--force"}, 0).at("totals").at("changed"), 2);
  test::write_bytes(copy_in("BBB", Category::Experts, "Core.ex5"), "old");
  const json third = run_json({"--install", "--all"}, 0);
  EXPECT_EQ(terminal_in(third, "AAA")->at("result"), "unchanged");
  EXPECT_EQ(terminal_in(third, "BBB")->at("result"), "changed");

  EXPECT_EQ(run_json({"--uninstall", "--all"}, 0).at("totals").at("changed"), 2);
  const json again = run_json({"--uninstall", "--all"}, 0);
  EXPECT_EQ(again.at("totals").at("unchanged"), 2);
  EXPECT_EQ(terminal_in(again, "AAA")->at("status"), "not_installed");
}

TEST_F(CommandLineRun, CheckForeseesEachTerminalAndTouchesNothing) {
  context.log_file = dir / "logs" / "VormalinManager.log";
  add_terminal("AAA", "Alpha MT5");
  add_terminal("BBB", "Beta MT5");
  add_terminal("CCC", "Gamma MT5");
  // Prepares one terminal for each outcome: AAA has the whole kit, BBB gets nothing, and CCC has a
  // folder put in the place of one copy.
  ASSERT_EQ(run({"--install", "--terminal", "AAA", "--terminal", "CCC"}), 0);
  fs::remove(copy_in("CCC", Category::Indicators, "Meter.ex5"));
  fs::create_directories(copy_in("CCC", Category::Indicators, "Meter.ex5") / "inside");  // the install will fail there
  fs::remove_all(terminal("BBB") / "MQL5");
  fs::create_directories(terminal("BBB") / "MQL5");  // no category folder: the install would make them
  // Contents are taken along with the names, so that a file rewritten by the check would show as
  // well as one added or removed.
  const std::vector<std::string> before = test::tree_with_contents(dir / "appdata");

  // A foreseen failure gives the same status 1 as a real one, so a script can test the check's
  // exit status alone.
  const json checked = run_json({"--install", "--all", "--check"}, 1);
  EXPECT_EQ(checked.at("check"), true);
  EXPECT_EQ(terminal_in(checked, "AAA")->at("result"), "unchanged");
  EXPECT_EQ(terminal_in(checked, "AAA")->at("status"), "installed");
  EXPECT_EQ(terminal_in(checked, "BBB")->at("result"), "changed");
  const json& failing = *terminal_in(checked, "CCC");
  EXPECT_EQ(failing.at("result"), "failed");
  EXPECT_EQ(failing.at("reason").at("code"), "is_a_folder");
  EXPECT_NE(failing.at("reason").at("text").get<std::string>().find(path_to_utf8(copy_in("CCC", Category::Indicators, "Meter.ex5"))),
            std::string::npos);
  EXPECT_EQ(failing.at("files"), json::parse(R"([{"path": "MQL5/Indicators/Meter.ex5", "state": "folder"}])"));

  // An uninstall turns the first two around: AAA would now change, and BBB, which has no copies,
  // would not. CCC fails in both directions, because a folder stands where a file is expected.
  ASSERT_EQ(run({"--uninstall", "--all", "--check"}), 1);
  std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 4u) << out.str();
  EXPECT_EQ(lines.back(), "Check only, nothing was changed: 1 terminals would change, 1 unchanged, 1 would fail.");
  // The summary is taken off first, so that the sort below orders terminal lines only.
  lines.pop_back();
  std::sort(lines.begin(), lines.end());  // in scan order, which is the folder's own
  EXPECT_EQ(lines, (std::vector<std::string>{"changed\tAAA\tAlpha MT5",
                                             "failed\tCCC\tGamma MT5\t" + failing.at("reason").at("text").get<std::string>(),
                                             "unchanged\tBBB\tBeta MT5"}));
  EXPECT_EQ(test::tree_with_contents(dir / "appdata"), before);
  EXPECT_FALSE(fs::exists(context.log_file)) << "a foreseen failure is no failure met";

  // The real run meets what the check foresaw.
  const json real = run_json({"--install", "--all"}, 1);
  // The whole reason object is compared, so the check and the real install must agree in code and
  // in text.
  EXPECT_EQ(terminal_in(real, "CCC")->at("reason"), failing.at("reason"));
  EXPECT_EQ(terminal_in(real, "BBB")->at("result"), "changed");
}

TEST_F(CommandLineRun, ARunThatStopsBeforeAnyTerminalGivesOneErrorDocument) {
  add_terminal("AAA", "Alpha MT5");
  struct Stop {
    Args args;
    FileLists lists;
    std::string code;
  };
  FileLists refused = KIT_LISTS;
  refused.experts = {"../up.ex5"};
  FileLists missing = KIT_LISTS;
  missing.scripts = {"Gone.ex5"};
  // The list covers the stages at which a run can stop: arguments, refused entries, missing kit
  // files and unknown terminals. Adding --check loosens none of them. "--help" is a usage error
  // here because --json, which run_json adds, does not go with it.
  const std::vector<Stop> stops = {
      {{"--install"}, KIT_LISTS, "usage"},
      {{"--help"}, KIT_LISTS, "usage"},
      {{"--list", "--bogus"}, KIT_LISTS, "usage"},
      {{"--uninstall", "--all", "--check"}, refused, "refused_entries"},
      {{"--install", "--all"}, missing, "missing_files"},
      {{"--install", "--all", "--check"}, missing, "missing_files"},
      {{"--install", "--terminal", "ZZZ"}, KIT_LISTS, "unknown_terminal"},
  };
  const std::vector<std::string> before = test::tree_listing(dir / "appdata");
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.code + " " + stop.args.front());
    save(stop.lists);
    const json stopped = run_json(stop.args, 2);
    EXPECT_EQ(stopped.at("error").at("code"), stop.code);
    EXPECT_FALSE(stopped.at("error").at("text").get<std::string>().empty());
    EXPECT_EQ(stopped.at("exit_code"), 2);
    // A document holds either an error or terminals. Its "exit_code" repeats the status of the
    // process for a reader that sees the document alone.
    EXPECT_FALSE(stopped.contains("terminals"));
    EXPECT_EQ(err.str(), "") << "with --json the document alone tells";
  }
  EXPECT_EQ(test::tree_listing(dir / "appdata"), before);

  save(KIT_LISTS);
  // With the whole appdata folder gone the scan finds nothing. This stop has its own code, and the
  // document still names the command that was asked for.
  fs::remove_all(dir / "appdata");
  const json none = run_json({"--uninstall", "--all"}, 2);
  EXPECT_EQ(none.at("error"), json::parse(R"({"code": "no_terminals", "text": "No MT5 Terminals found."})"));
  EXPECT_EQ(none.at("command"), "uninstall");
}

// A build with a kit key: the kit signed with a key made for this run, then changed per case
// (support/kit_tampering.h). --check foresees each refusal with the run's exit status and
// code, and neither touches a terminal; --allow-unsigned runs only what is asked about.
TEST_F(CommandLineRun, TheKitsSignatureDecidesWhetherAnInstallRuns) {
  add_terminal("AAA", "Alpha MT5");
  SecretKey key;
  generate_key(key);
  context.kit_keys = {key.public_key};
  const std::string id = kit_key_id(key.public_key);
  ASSERT_EQ(run({"--version"}), 0);
  EXPECT_NE(out.str().find("\nKit keys: " + id + "\n"), std::string::npos) << out.str();
  write_signed_kit(program(), sign_kit(program(), "2.3", key));

  json listed = run_json({"--list"}, 0);
  EXPECT_EQ(listed.at("kit").at("signature"),
            json({{"state", "signed"}, {"key_id", id}, {"version", "2.3"}, {"unsigned", json::array()},
                  {"changed", json::array()}, {"problem", nullptr}}));

  const test::FolderSnapshot signed_kit(program());
  const fs::path installed = copy_in("AAA", Category::Experts, "Core.ex5");
  for (const test::KitTampering& kit_case : test::kit_tamperings(key)) {
    SCOPED_TRACE(kit_case.name);
    context.kit_keys.clear();
    if (kit_case.trusted) context.kit_keys.push_back(key.public_key);
    kit_case.change(program());
    EXPECT_EQ(run_json({"--list"}, 0).at("kit").at("signature").at("state"), kit_case.state);
    const int status = kit_case.code.empty() ? 0 : 2;
    for (const Args& args : {Args{"--install", "--all", "--check"}, Args{"--install", "--all"}}) {
      const std::vector<std::string> before = terminals_tree();
      const json done = run_json(args, status);
      EXPECT_EQ(done.contains("error") ? done.at("error").at("code").get<std::string>() : "", kit_case.code) << done;
      if (status != 0 || args.back() == "--check") {
        EXPECT_EQ(terminals_tree(), before) << args.back();
      }
    }
    EXPECT_EQ(fs::exists(installed), kit_case.code.empty());
    // Uninstall needs no signature.
    EXPECT_EQ(run({"--uninstall", "--all"}), 0) << err.str();
    const bool allowed = kit_case.code.empty() || kit_case.asked;
    EXPECT_EQ(run({"--install", "--all", "--allow-unsigned"}), allowed ? 0 : 2) << err.str();
    EXPECT_EQ(fs::exists(installed), allowed);
    ASSERT_EQ(run({"--uninstall", "--all"}), 0) << err.str();
    signed_kit.restore();
  }
  context.kit_keys = {key.public_key};
  EXPECT_EQ(run({"--install", "--all"}), 0) << err.str();
}

}  // namespace
}  // namespace installer
