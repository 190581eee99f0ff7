#pragma once
// The recovery journal of one terminal's install: a small file in the terminal data folder,
// written and synced before the first earlier copy is renamed aside, removed when the
// install is done. It lets the next run finish or undo an install that a kill or a power
// cut broke off.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace installer {

// The journal's name in the terminal data folder.
inline constexpr const char* JOURNAL_NAME = ".vormalin-install.journal";

// One copy of the install. Paths are the terminal's own: `target` relative to the terminal
// data folder, `staged` and `aside` file names in the target's folder.
struct JournalStep {
  std::filesystem::path target;
  std::filesystem::path staged;  // the new copy, until it is put in place
  std::filesystem::path aside;   // reserved for the earlier copy (an empty placeholder until then)
  std::uintmax_t size = 0;       // the new copy's size: "whole" means this size
  std::optional<std::uintmax_t> earlier_size;  // the earlier copy's size, nothing when there was none

  friend bool operator==(const JournalStep&, const JournalStep&) = default;
};

struct Journal {
  unsigned long process_id = 0;  // the process that wrote it (for the reader; the lock decides)
  bool rolling_back = false;     // the undo has begun: never complete, only put back
  std::vector<JournalStep> steps;

  friend bool operator==(const Journal&, const Journal&) = default;
};

// Writes the journal of `terminal_dir` in one step and syncs it (file and folder). Throws FsError.
void write_journal(const std::filesystem::path& terminal_dir, const Journal& journal);

// Reading a journal: nothing there, a journal, or a refusal with the reason.
struct JournalRead {
  enum Outcome { absent, read, refused } outcome = absent;
  Journal journal;
  std::string reason;  // when refused: what is wrong, with the journal's path
};

// Reads and checks the journal of `terminal_dir`. A journal that cannot be read, is empty or
// damaged, or names a file anywhere but a category folder of this terminal (a target outside
// them, a staged or set-aside name that is not one of this program's temporary names beside
// its target) is refused and acted on in no way.
JournalRead read_journal(const std::filesystem::path& terminal_dir);

// Removes the journal of `terminal_dir`. Throws FsError.
void remove_journal(const std::filesystem::path& terminal_dir);

// True when `name` has the form of this program's temporary names: ".<name>.<pid>.<n>.part".
// Gives the pid through `process_id` when it matches.
bool is_temporary_name(const std::filesystem::path& name, unsigned long* process_id = nullptr);

}  // namespace installer
