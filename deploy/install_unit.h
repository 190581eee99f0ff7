#pragma once
// One terminal's install as a unit: the terminal ends with the whole new kit or with its
// earlier files as they were, even when the process is killed or the power fails midway.
//
// Every new copy is first staged beside its target under a temporary name. Only when all of
// them are staged are they synced to the disk, written down in the terminal's recovery
// journal (deploy/journal.h) and put in place, one after the other; the earlier copy at each
// target is renamed aside rather than deleted, so that a failure at any point can still put
// it back, in this process or, from the journal, in the next one (deploy/recovery.h). The
// earlier copies and then the journal are deleted when the terminal is done.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "deploy/journal.h"

namespace installer {

class InstallUnit {
 public:
  // `terminal_dir` is where the journal goes; every target lies in its category folders.
  explicit InstallUnit(std::filesystem::path terminal_dir);
  // Undoes whatever an unfinished unit did (see undo).
  ~InstallUnit();
  InstallUnit(const InstallUnit&) = delete;
  InstallUnit& operator=(const InstallUnit&) = delete;

  // Creates `folder` with its missing parents unless something is there already,
  // remembering each folder it makes. Throws FsError.
  void ensure_folder(const std::filesystem::path& folder);

  // Copies `source` to a temporary file beside `target` (see stage_copy). Each target is
  // staged once: the kit already holds one file per target, the last entry landing there.
  // Throws FsError.
  void stage(const std::filesystem::path& source, const std::filesystem::path& target);

  // Syncs the staged copies, writes the journal, then puts every staged copy in place, in
  // the order staged, setting the earlier file at each target aside. A folder at a target
  // is a failure. On a failure the unit is undone before the error is passed on; an earlier
  // copy that could not be put back is named in the error (FsError with a note), and the
  // journal stays for the next run to finish. Throws FsError.
  void put_in_place();

  // Deletes the earlier copies set aside and the journal; the unit can no longer be undone.
  void finish() noexcept;

 private:
  struct Staged {
    std::filesystem::path temporary;
    std::filesystem::path target;
  };
  struct Replacement {
    std::filesystem::path target;
    std::filesystem::path aside;  // reserved for the earlier copy: a placeholder until it holds it
    bool earlier_aside = false;
    bool new_copy_in_place = false;
  };

  // Removes the staged and placed copies, puts the earlier copies back in reverse order and
  // removes the folders it created, where they are still empty. Gives a note for each
  // earlier copy that could not be put back (empty when all are back).
  std::string undo() noexcept;
  void write_down(bool rolling_back);

  std::filesystem::path terminal_dir_;
  std::vector<std::filesystem::path> created_folders_;  // in the order they were made
  std::vector<Staged> staged_;
  std::size_t placed_ = 0;  // staged copies moved onto their targets
  std::vector<Replacement> replacements_;
  std::optional<Journal> journal_;  // once written
  bool finished_ = false;
};

}  // namespace installer
