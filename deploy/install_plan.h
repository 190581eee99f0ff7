#pragma once
// What a command would change in a terminal, decided before it touches anything: it lets a
// second install leave a terminal that already holds the kit alone and report it Unchanged,
// and it is what a dry run (--check) reports.

#include <filesystem>

#include "deploy/deploy.h"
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

// True when the install would change nothing in the terminal: the kit has no refused entry
// and no missing kit file, every category folder is there, and every kit file is at its
// target as the install's copy would be (is_same_copy: a regular file, never a link, with
// the kit file's size, modification time, read-only state and bytes). Reads the targets,
// changes nothing. Never throws. `progress`, when given, hears each comparison and its bytes
// (DeployProgress::compare_started).
bool kit_in_place(const Kit& kit, const std::filesystem::path& terminal_dir, DeployProgress* progress = nullptr);

// True when anything (a file, a link, a folder, or an entry that cannot be examined) is at a
// target of the kit: what an uninstall would have to remove. Never throws.
bool any_kit_file_present(const Kit& kit, const std::filesystem::path& terminal_dir);

// What `command` would do in one terminal, found without touching it (no lock file, no
// journal, no folder). NotFound for an added folder that no longer holds MQL5. Failed, with
// the reason the real run would give, where that can be known beforehand: another running
// copy holding the terminal, an unfinished install that recovery would refuse (its reason),
// a folder where a kit file belongs. Otherwise Changed when the command would write (an
// unfinished install to finish or undo first counts), else Unchanged. Never throws.
TerminalReport predict_terminal(DeployCommand command, const Kit& kit, const TerminalInfo& terminal,
                                const DeployOptions& options);

}  // namespace installer
