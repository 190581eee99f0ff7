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
#include "deploy/terminal_folder.h"

namespace installer {

// The journal's name in the terminal data folder.
inline constexpr const char* JOURNAL_NAME = ".vormalin-install.journal";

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
  FileIdentity identity;  // volume and file id

  friend bool operator==(const JournalFolder&, const JournalFolder&) = default;
};

struct Journal {
  std::string token;             // the run's token: every temporary name of the run carries it
  unsigned long process_id = 0;  // the process that wrote it (for people; the lock decides)
  std::string started;           // when the install began, "2026-12-15 19:37:30 UTC"
  bool stable_ids = true;        // false on a file system without stable file ids (FAT, exFAT)
  bool rolling_back = false;     // the undo has begun: never complete, only put back
  std::vector<JournalFolder> folders;
  std::vector<JournalStep> steps;

  friend bool operator==(const Journal&, const Journal&) = default;
};

// The present time as the journal keeps it.
std::string journal_time_now();

// The journal as its file holds it.
std::string journal_text(const Journal& journal);

// Writes the journal of the terminal in one step and makes it durable (file and folder).
// Throws FsError.
void write_journal(const TerminalFolder& terminal, const Journal& journal);

// Reading a journal: nothing there, a journal, or a refusal with the reason.
struct JournalRead {
  enum Outcome { absent, read, refused } outcome = absent;
  Journal journal;
  Message reason;  // refused: what is wrong, the journal's path, and what the user may do
};

// Reads and checks the journal of the terminal. Obeyed only when it is a regular file (not a
// link, FIFO, device or folder) of at most JOURNAL_FILE_CAP bytes, owned by the account
// running the program, of this program's format, naming only the category folders and, in
// them, plain names and temporary names of its own token.
JournalRead read_journal(const TerminalFolder& terminal);

// The checks of read_journal on a journal's text.
JournalRead journal_from_text(const std::filesystem::path& file, std::string_view text);

// Removes the journal and makes its removal durable. Throws FsError.
void remove_journal(const TerminalFolder& terminal);

// A refusal of the journal at `file` for `why`, with the advice that goes with it: where the
// earlier copies it set aside are kept, and that deleting the journal lets the terminal be
// used again.
Message journal_refused(const std::filesystem::path& file, const Message& why);

}  // namespace installer
