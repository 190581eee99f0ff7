#pragma once
// The journal of one terminal's install: a small file in the terminal data folder, written
// and synced before the first earlier copy is renamed aside, removed (and the removal
// synced) as the install's commit point, before any earlier copy is deleted. It lets the
// next run finish or undo an install that a kill or a power cut broke off, acting only on
// files it proves its own: each one's identity is recorded, and so is each category
// folder's.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "config/file_lists.h"
#include "deploy/kit.h"
#include "deploy/terminal_folder.h"

namespace installer {

// The journal's name in the terminal data folder.
inline constexpr const char* JOURNAL_NAME = ".vormalin-install.journal";
// The journal's name once its undo has begun: marking the roll-back is a rename, which
// needs no free space, so a full disk never stops an undo.
inline constexpr const char* JOURNAL_UNDO_NAME = ".vormalin-install.undoing";

// One copy of the install, in the category folder of `category`: the new copy staged under
// `staged`, then the earlier copy at `name` renamed onto `aside` (reserved beforehand by an
// empty placeholder), then the new copy renamed onto `name`.
struct JournalStep {
  Category category = Category::Experts;
  std::filesystem::path name;  // the target's name in the category folder
  std::filesystem::path staged;
  std::filesystem::path aside;
  FileIdentity new_copy;
  std::optional<FileIdentity> earlier;  // nothing when nothing was at the target
  FileIdentity placeholder;

  friend bool operator==(const JournalStep&, const JournalStep&) = default;
};

struct JournalFolder {
  Category category = Category::Experts;
  FileIdentity identity;  // its file id

  friend bool operator==(const JournalFolder&, const JournalFolder&) = default;
};

struct Journal {
  std::string token;             // the run's token: every temporary name of the run carries it
  unsigned long process_id = 0;  // the process that wrote it (for people; the lock decides)
  std::string started;           // when the install began, "2026-12-15 19:37:30 UTC"
  std::int64_t started_at = 0;   // the same in seconds since 1970: new copies are born after it
  bool stable_ids = true;        // false on a file system without stable file ids (FAT, exFAT)
  bool rolling_back = false;     // the undo has begun (read under JOURNAL_UNDO_NAME): only put back
  std::vector<JournalFolder> folders;
  // The folders the install made, below the terminal folder ("MQL5/Profiles"), in the order
  // made: an undo removes them again where they are still empty.
  std::vector<std::string> created;
  std::vector<JournalStep> steps;

  friend bool operator==(const Journal&, const Journal&) = default;
};

// The present time as the journal keeps it, and in seconds since 1970.
std::string journal_time_now();
std::int64_t journal_seconds_now();

// The journal's own format: a journal of any other is refused (an older one as older).
inline constexpr int JOURNAL_FORMAT = 3;

// The journal as its file holds it.
std::string journal_text(const Journal& journal);

// Whether the journal of an install of these files stays within what read_journal accepts
// (JOURNAL_FILE_CAP), reckoned with the longest identities and names the install can give
// them; an install refuses, before touching anything, a kit whose journal would not.
bool journal_would_fit(const std::vector<KitFile>& files);

// The refusal of a kit whose journal would be too large.
Message journal_too_large(std::size_t files);

// Writes the journal of the terminal in one step and makes it durable (file and folder).
// Throws FsError.
void write_journal(const TerminalFolder& terminal, const Journal& journal);

// Marks the journal's undo begun by renaming it to JOURNAL_UNDO_NAME, and makes that
// durable: from here on a kill ends in the undo, never in a completion. Writes nothing.
// Throws FsError.
void mark_rolling_back(const TerminalFolder& terminal);

// Reading a journal: nothing there, a journal, or a refusal with the reason.
struct JournalRead {
  enum class Outcome { Absent, Read, Refused } outcome = Outcome::Absent;
  Journal journal;
  Message reason;  // refused: what is wrong, the journal's path, and what the user may do
};

// Reads and checks the journal of the terminal (under JOURNAL_NAME, or JOURNAL_UNDO_NAME once
// its undo has begun). Obeyed only when it is a regular file (not a link, FIFO, device or
// folder) with one link, of at most JOURNAL_FILE_CAP bytes, owned by the account running the
// program, of this program's format, naming only the category folders and, in them, plain
// names, each once, and temporary names of its own token. A run that is not elevated and
// finds the journal of an elevated run is told to run once as administrator (or root).
JournalRead read_journal(const TerminalFolder& terminal);

// The checks of read_journal on a journal's text; `undoing` when it was read under
// JOURNAL_UNDO_NAME.
JournalRead journal_from_text(const std::filesystem::path& file, std::string_view text, bool undoing = false);

// Removes the journal (under either name) and, when `durable`, makes its removal durable
// (the install's own commit leaves that to the syncfs at the session's end: every new copy
// is durably in place by then, so a journal that comes back only finishes the install).
// Throws FsError.
void remove_journal(const TerminalFolder& terminal, bool durable = true);

// A refusal of the journal at `file` for `why`, with the advice that goes with it: where the
// earlier copies it set aside are kept, and that deleting the journal lets the terminal be
// used again.
Message journal_refused(const std::filesystem::path& file, const Message& why);

}  // namespace installer
