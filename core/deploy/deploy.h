#pragma once
// Install and uninstall of the kit, one terminal data folder at a time.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "config/file_lists.h"
#include "deploy/kit.h"
#include "deploy/kit_changes.h"
#include "deploy/kit_changes.h"
#include "terminals/terminal_info.h"

namespace installer {

class DeployProgress;
class OpenKitFile;

enum class DeployCommand { Install, Uninstall };

// What a command did in one terminal.
enum class TerminalResult {
  Changed,    // the command wrote what it had to
  Unchanged,  // nothing needed changing
  Failed,     // `reason` says why; the terminal is as it was, or as far as the reason says
  NotFound,   // an added folder that no longer holds MQL5: not touched
  Cancelled,  // the user stopped the command before this terminal, or during it before its
              // journal's commit point: the terminal is as it was
};

// The fixed word of a result for scripts (--json): "changed", "unchanged", "failed",
// "not_found", "cancelled". Never translated, never changed once shipped.
std::string_view result_word(TerminalResult result);

// How a command goes about its work. A plain struct: each field has the default a script
// wants.
struct DeployOptions {
  // Install: copy every kit file even where the terminal already holds it as the install
  // would leave it. Without it such a terminal is left as it is and reported Unchanged (the
  // window's buttons always write).
  bool force = false;
  // Report what the command would do in each terminal (Changed, Unchanged, or Failed where
  // the failure can be known beforehand) and touch nothing: no lock file, no journal, no
  // folder (deploy/install_plan.h).
  bool dry_run = false;
  // Hears the terminals, files and bytes as the work goes, on the thread that runs it
  // (deploy/deploy_progress.h); none when null.
  DeployProgress* progress = nullptr;
  // Set from another thread or a signal handler to stop after the terminal in progress is
  // whole: before its journal's commit point it is rolled back, after it the install
  // finishes; the terminals after it are Cancelled, untouched. Never stops when null.
  const std::atomic<bool>* cancel = nullptr;
  // Install: the kit files opened and checked once before the first terminal
  // (deploy/kit_contents.h), in Kit::files order. Every terminal's copy of a file that has one
  // reads it through that handle, the others by path. A file rewritten during a copy fails
  // that terminal (put back as it was), naming the file, and the terminals after it are
  // Cancelled, untouched. When null every copy reads by path.
  const std::vector<std::unique_ptr<OpenKitFile>>* opened = nullptr;
};

// What install_kit and uninstall_kit did in one terminal.
struct KitWork {
  TerminalResult result = TerminalResult::Changed;  // Changed or Unchanged
  // What putting right an install interrupted earlier did first (finished it or put the
  // earlier kit back); empty when there was nothing to put right.
  Message recovered;
  // What the command changed, kit file by kit file (kit_changes), looked up under the lock
  // just before the first write; empty when it wrote no kit file.
  std::vector<KitFileChange> changes;
};

// Creates each category folder and puts a fresh copy of each kit file into it, in place of
// any earlier copy. A kit file that already lies at its copy target (the program folder is
// that category folder) is left as it is. All or nothing: the first failure ends it with
// the terminal as it was before (earlier copies back, created folders removed). First it
// takes the terminal's lock and puts right what an interrupted install left. Unless
// `options.force`, a terminal that then holds every kit file as the install would leave it
// is not written to (kit_in_place) and the result is Unchanged; else Changed. A kit with
// refused entries touches nothing. Throws FsError, MessageError (TerminalBusy among them), and
// CommandCancelled (deploy/deploy_progress.h) when `options.cancel` stops it, the terminal
// then as it was. `options.progress` hears each file's copy.
KitWork install_kit(const Kit& kit, const std::filesystem::path& terminal_dir, const DeployOptions& options = {});

// Removes the kit's files from the four category folders of one terminal, after the same
// lock and recovery as install_kit. The first failure (a file that cannot be deleted, a
// folder in the way) ends it. A kit with refused entries touches nothing. Unchanged when no
// kit file was there. Throws FsError, MessageError.
KitWork uninstall_kit(const Kit& kit, const std::filesystem::path& terminal_dir);

// The source check: the non-blank, valid entries whose kit file is absent from the program
// folder, as written, in category order then list order; an entry listed twice is named
// twice (prepare_kit's `missing`).
std::vector<std::string> check_files(const std::filesystem::path& program_dir, const FileLists& lists);

// uninstall_kit with the kit of these lists, for one terminal (the removal needs no kit
// file: any program folder gives the same targets).
void remove_files(const std::string& terminal_path, const FileLists& lists);

struct TerminalReport {
  TerminalInfo terminal;
  TerminalResult result = TerminalResult::Changed;
  Message reason;  // Failed and NotFound: why (the system's description of the failure, with its path)
  // What putting right an install interrupted earlier did first (finished it or put the
  // earlier kit back); empty when there was nothing to put right.
  Message recovered;
  // Changed: what the command changed (a dry run: would change), kit file by kit file
  // (kit_changes, looked up before the work); empty for every other result.
  std::vector<KitFileChange> changes;

  bool served() const { return result == TerminalResult::Changed || result == TerminalResult::Unchanged; }
};

struct DeployOutcome {
  std::vector<TerminalReport> terminals;  // in the order served

  // The terminals finished without a failure.
  int served() const;
  int count(TerminalResult result) const;
  std::vector<TerminalReport> failures() const;
};

// Hears each terminal as soon as its work is done.
using TerminalDone = std::function<void(const TerminalReport& report)>;

// Runs the command on each terminal in order; a failure ends the work on that terminal only
// and is recorded in the outcome (the window shows it as "{name}: {reason}"). An added folder
// that holds no MQL5 (`found` false, or gone since) is NotFound for both commands, touched in
// no way. With `options.dry_run` each report is what the command would do (predict_terminal)
// and nothing is touched.
// `options.progress` and `done` hear every terminal, cancelled ones too.
DeployOutcome deploy_to_terminals(DeployCommand command, const Kit& kit, const std::vector<TerminalInfo>& terminals,
                                  const DeployOptions& options = {}, const TerminalDone& done = {});

}  // namespace installer
