#pragma once
// What a command would change in a terminal, decided before it touches anything: it lets a
// second install leave a terminal that already holds the kit alone and report it Unchanged,
// and it is what a dry run (--check) reports.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "config/file_lists.h"
#include "deploy/category_folders.h"
#include "deploy/deploy.h"
#include "deploy/file_compare.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

namespace installer {

// An added folder that holds no MQL5 is no terminal any more: the install would make its
// folders anew where the user removed them, and the uninstall has nothing to remove. Looked
// at afresh, since the folder may have gone since the list was made.
bool is_gone(const TerminalInfo& terminal);

// "There is no MQL5 folder in <folder> any more: the folder was moved or deleted." (code
// added_folder_gone)
Message gone_reason(const TerminalInfo& terminal);

// A terminal's folders reached as the install and uninstall reach them (TerminalFolder::open's
// walk, then child()'s link rules), making nothing: what the status, --check and the real run
// share, so that they cannot disagree about a link on the way.
class TerminalView {
 public:
  // Opens the terminal data folder; nothing is there when it is missing. Throws FsError and
  // MessageError as the real run's open would.
  explicit TerminalView(const std::filesystem::path& terminal_dir);

  // The terminal data folder, open; null when it is not there.
  const TerminalFolder* terminal() const { return terminal_.get(); }
  // True when something is at `name` in the terminal data folder (the lock, the journal).
  bool holds(const char* name) const;
  // True when a journal is there, under either of its names (JOURNAL_NAME, or
  // JOURNAL_UNDO_NAME once an undo or an uninstall is marked): a run recovers from either.
  bool holds_journal() const;
  // The category folder, null when it (or a folder on the way) is missing. With `as_install`
  // a missing folder that the install could not make (a file in its place) throws the
  // install's failure. Throws FsError and MessageError as the real run would (a link
  // refused, a dangling link, a loop).
  const TerminalFolder* category(Category category, bool as_install);

 private:
  // A category folder, opened once.
  struct Slot {
    bool looked = false;
    std::optional<TerminalFolder> folder;  // nothing: missing
  };

  std::unique_ptr<TerminalFolder> terminal_;
  std::array<Slot, ALL_CATEGORIES.size()> slots_;
};

// True when the install would change nothing in the terminal open as `terminal`: the kit
// has no refused entry and no missing kit file, every category folder is there, and every
// kit file is at its target as the install's copy would be (is_same_copy: a regular file,
// never a link, with the kit file's size, modification time, read-only state and bytes).
// Reads the targets through the terminal's folders, changes nothing. Never throws (but
// passes on what `progress` throws). `progress`, when given, hears each comparison and its
// bytes (DeployProgress::compare_started).
bool kit_in_place(const Kit& kit, const TerminalFolder& terminal, DeployProgress* progress = nullptr);
// The same for the terminal at `terminal_dir`, opened as the install opens it; false when
// it cannot be opened.
bool kit_in_place(const Kit& kit, const std::filesystem::path& terminal_dir, DeployProgress* progress = nullptr);

// What `command` would do in one terminal, found without touching it (no lock file, no
// journal, no folder), through the same walk and the same failure reasons as the real run
// (TerminalView). NotFound for an added folder that no longer holds MQL5. Failed, with the
// reason the real run would give, where that can be known beforehand: the terminal folder
// or a category folder that cannot be reached (a link refused, dangling or looping; a file
// in the way), another running copy holding the terminal, an unfinished install that
// recovery would refuse (its reason), a folder where a kit file belongs. Otherwise Changed
// when the command would write (an unfinished install to finish or undo first counts), else
// Unchanged. Never throws.
TerminalReport predict_terminal(DeployCommand command, const Kit& kit, const TerminalInfo& terminal,
                                const DeployOptions& options);

}  // namespace installer
