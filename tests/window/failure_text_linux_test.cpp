// Every failure a terminal can meet, as the window words it: each made for real where the
// machine lets a test make it (as root: a read-only bind mount and a small tmpfs in a mount
// namespace of a child, a child playing another account), run through the core, and worded as the
// result box shows it: the file, the next step for the command, the system's own text in
// brackets.

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QString>
#include <functional>
#include <optional>

#include "app/failure_text.h"
#include "app/qt_text.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/deploy.h"
#include "deploy/failure_reason.h"
#include "deploy/journal.h"
#include "deploy/terminal_folder.h"
#include "deploy/terminal_lock.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

class FailureTextTest : public TempDirTest {
 protected:
  fs::path program() const { return dir.path() / "program"; }
  fs::path expert(const fs::path& terminal) const { return terminal / "MQL5" / "Experts" / "EA.ex5"; }
  std::string quoted(const fs::path& path) const { return "'" + path_to_utf8(path) + "'"; }

  // A terminal data folder with an empty MQL5 at `terminal`, and the one-file kit.
  fs::path make_terminal(const fs::path& terminal) const {
    fs::create_directories(terminal / "MQL5");
    if (!fs::exists(program() / "EA.ex5")) write_bytes(program() / "EA.ex5", std::string(4096, 'k'));
    return terminal;
  }

  // The reason the core gives for `command` in `terminal`, worded for the window.
  std::string worded(DeployCommand command, const TerminalInfo& terminal) const {
    const Kit kit = prepare_kit(program(), {.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}});
    const DeployOutcome outcome = deploy_to_terminals(command, kit, {terminal});
    if (outcome.terminals.empty() || outcome.terminals[0].served()) return "served";
    return to_utf8(failure_text(outcome.terminals[0].reason, command));
  }
  std::string worded(DeployCommand command, const fs::path& terminal) const {
    return worded(command, TerminalInfo{path_to_utf8(terminal), "T"});
  }
};

std::string system_text(std::errc error) { return describe(std::make_error_code(error)); }

// A terminal folder bound read-only onto itself in a private mount namespace of the child.
std::string make_read_only(const fs::path& folder) {
  if (unshare(CLONE_NEWNS) != 0) return "unshare(CLONE_NEWNS)";
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "making / private";
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return "binding the folder";
  if (mount("none", folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return "remounting read-only";
  return {};
}

// The child plays another account, as `setpriv --reuid=nobody --regid=nogroup --clear-groups`.
std::string become_nobody() {
  constexpr uid_t NOBODY = 65534;
  if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) return "switching to nobody";
  return {};
}

// A terminal folder whose own name is longer than the system takes (the install makes a
// missing terminal folder anew, and fails there). A deep path alone no longer fails: an
// elevated run walks to the folder one name at a time.
fs::path too_long_name(const fs::path& base) { return base / std::string(300, 'd'); }

// One row per kind of failure: how it is made, and the sentence the window shows for it.
TEST_F(FailureTextTest, EveryKindOfFailureNamesTheFileAndTheNextStep) {
  const fs::path t = dir.path() / "T";
  const fs::path on_disk = dir.path() / "disk" / "T";
  const std::error_code sharing = std::make_error_code(std::errc::device_or_resource_busy);
  const struct Case {
    const char* kind;
    std::function<std::string()> made;  // the worded reason; "skip: why" where the machine refuses
    std::function<std::string()> expected;
  } cases[] = {
      {"a folder in the way",
       [&] {
         fs::create_directories(expert(make_terminal(t)));
         return worded(DeployCommand::Install, t);
       },
       [&] {
         return "A folder stands where a kit file belongs: " + quoted(expert(t)) +
                ". Delete or rename that folder, then click INSTALL FILES again. (" +
                system_text(std::errc::is_a_directory) + ")";
       }},
      {"a folder in the way of the uninstall",
       [&] {
         fs::create_directories(expert(make_terminal(t)) / "inside");
         return worded(DeployCommand::Uninstall, t);
       },
       [&] {
         return "A folder stands where a kit file belongs: " + quoted(expert(t)) +
                ". Delete or rename that folder, then click UNINSTALL FILES again. (" +
                system_text(std::errc::is_a_directory) + ")";
       }},
      {"a link loop",
       [&] {
         make_terminal(t);
         fs::create_directory_symlink("Experts", t / "MQL5" / "Experts");
         return worded(DeployCommand::Install, t);
       },
       [&] {
         return "Links lead round in a circle at " + quoted(t / "MQL5" / "Experts") +
                ". Remove or mend the link, then click INSTALL FILES again. (" +
                system_text(std::errc::too_many_symbolic_link_levels) + ")";
       }},
      {"a path too long",
       [&] {
         make_terminal(t);
         return worded(DeployCommand::Install, too_long_name(t));
       },
       [&] {
         return "The path is too long for the system: " + quoted(too_long_name(t)) +
                ". Move the terminal to a shorter folder, then click INSTALL FILES again. (" +
                system_text(std::errc::filename_too_long) + ")";
       }},
      {"a read-only folder",
       [&] {
         make_terminal(t);
         const ChildRun run = run_in_child([&] { return make_read_only(t); },
                                           [&] { return worded(DeployCommand::Install, t); });
         return run.outcome == ChildRun::refused ? "skip: " + run.text : run.text;
       },
       [&] {
         // The first write is the terminal's lock file.
         return quoted(t / TERMINAL_LOCK_NAME) +
                " lies on a drive or in a folder that can only be read. Make it writable, then click INSTALL FILES "
                "again. (" + system_text(std::errc::read_only_file_system) + ")";
       }},
      {"a full disk",
       [&] {
         make_terminal(t);
         fs::create_directories(dir.path() / "disk");
         write_bytes(program() / "EA.ex5", std::string(256 * 1024, 'k'));
         const ChildRun run = run_on_small_disk(dir.path() / "disk", "64k", [&] {
           fs::create_directories(on_disk / "MQL5");
           return worded(DeployCommand::Install, on_disk);
         });
         return run.outcome == ChildRun::refused ? "skip: " + run.text : run.text;
       },
       [&] {
         return "The disk is full: " + quoted(expert(on_disk)) +
                " could not be written. Free some space on it, then click INSTALL FILES again. (" +
                system_text(std::errc::no_space_on_device) + ")";
       }},
      {"no rights: the terminal belongs to another account",
       [&] {
         make_terminal(t);
         // The folders open to all for reading, so the other account meets the refusal in the terminal.
         for (const fs::path& open : {dir.path(), program(), t, t / "MQL5"})
           fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         const ChildRun run = run_in_child(become_nobody, [&] { return worded(DeployCommand::Install, t); });
         return run.outcome == ChildRun::refused ? "skip: " + run.text : run.text;
       },
       [&] {
         // The first write is the terminal's lock file.
         return "This account may not change " + quoted(t / TERMINAL_LOCK_NAME) +
                ". Ask the computer's administrator for the rights to it, then click INSTALL FILES again. (" +
                system_text(std::errc::permission_denied) + ")";
       }},
      {"a refused journal",
       [&] {
         make_terminal(t);
         write_bytes(t / JOURNAL_NAME, "{\"format\": 2, \"steps\": [");  // cut short
         return worded(DeployCommand::Uninstall, t);
       },
       [&] {
         return "The journal of an interrupted install was not used (it is damaged (not a JSON object)): " +
                quoted(t / JOURNAL_NAME) +
                ". The earlier copies it set aside, if any, are the hidden files named '.<file name>.<number>.part' "
                "beside their places in MQL5. Put them back or delete them as you need, delete the journal, then "
                "click UNINSTALL FILES again.";
       }},
      {"an added folder gone",
       [&] {
         TerminalInfo gone{path_to_utf8(t), "T"};
         gone.origin = TerminalOrigin::Added;
         gone.found = false;
         return worded(DeployCommand::Install, gone);
       },
       [&] {
         return "There is no MQL5 folder in " + quoted(t) +
                " any more: the folder was moved or deleted. Add it again where it is now, or remove it from the "
                "list.";
       }},
      // Windows' own failures, with the note busy_file_win32.cpp makes where the Restart
      // Manager names the holder, and where it cannot (its real making is a Wine test).
      {"a busy file and its holder",
       [&] {
         static constexpr MessageText HELD{"in_use_by_metatrader", "in use by %1: close MetaTrader 5 and try again"};
         const Message note(HELD, {Message::text("terminal64.exe")});
         return to_utf8(failure_text(file_busy_message(expert(t), sharing, note), DeployCommand::Install));
       },
       [&] {
         return quoted(expert(t)) + " is open in MetaTrader 5 (terminal64.exe). Close MetaTrader 5, then click "
                "INSTALL FILES again. (" + describe(sharing) + ")";
       }},
      {"a busy file of a holder no one can name",
       [&] {
         static constexpr MessageText HELD{"in_use_by_another_program", "in use by another program"};
         return to_utf8(failure_text(file_busy_message(expert(t), sharing, Message(HELD)), DeployCommand::Uninstall));
       },
       [&] {
         return quoted(expert(t)) + " is open in another program. Close that program, then click UNINSTALL FILES "
                "again. (" + describe(sharing) + ")";
       }},
      {"a terminal busy with another copy",
       [&] { return to_utf8(failure_text(TerminalBusy(t).message(), DeployCommand::Install)); },
       [&] {
         return "Another copy of Vormalin Manager is working on this terminal: " + quoted(t) +
                ". Wait until it has finished, then click INSTALL FILES again.";
       }},
      {"a link another account made, refused with administrator rights",
       [&] { return to_utf8(failure_text(foreign_link_refused(t / "MQL5").message(), DeployCommand::Install)); },
       [&] {
         return quoted(t / "MQL5") + " is a link another account made, and a run with administrator rights does "
                "not follow it. Remove the link, then click INSTALL FILES again.";
       }},
      {"no rights below Program Files",
       [&] {
         TerminalInfo below{path_to_utf8(t), "T"};
         below.below_program_files = true;
         const FsError denied(expert(t), std::make_error_code(std::errc::permission_denied));
         return to_utf8(failure_text(failure_reason(below, denied), DeployCommand::Install));
       },
       [&] {
         return "Only an administrator may change " + quoted(expert(t)) +
                ". Start Vormalin Manager with 'Run as administrator', then click INSTALL FILES again. (" +
                system_text(std::errc::permission_denied) + ")";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(t);
    const std::string made = c.made();
    if (made.rfind("skip: ", 0) == 0) {
      std::cout << "[ SKIPPED  ] " << c.kind << ": " << made << "\n";
      continue;
    }
    EXPECT_EQ(made, c.expected());
  }
}

}  // namespace
}  // namespace installer::test
