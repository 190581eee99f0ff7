#pragma once
// One terminal's install as a unit: the terminal ends with the whole new kit or with its
// earlier files as they were, even when the process is killed or the power fails midway.
//
// Every new copy is first staged beside its target under a temporary name of the run and
// synced. Then an empty placeholder reserves a name for each earlier copy, the journal
// (deploy/journal.h) records every file's identity and is synced, and the copies are put in
// place one after the other, each earlier copy renamed aside rather than deleted. Each
// category folder is synced after its renames; then the journal is removed (the commit
// point) and only then are the earlier copies deleted. A failure before the commit point is
// undone by the same code that recovers a later run (carry_out, deploy/recovery.h). The
// states this passes through: deploy/install_transaction.h.
//
// A stop asked for (deploy/deploy_progress.h) is heard before each staged copy, between the
// chunks of a copy, and once more after the journal is written, just before the first file
// goes in place: the unit is then undone like a failure and CommandCancelled passed on.
// From the first rename on the unit runs to its end.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "deploy/category_folders.h"
#include "deploy/deploy_progress.h"
#include "deploy/journal.h"
#include "deploy/kit.h"
#include "deploy/recovery.h"
#include "deploy/terminal_session.h"

namespace installer {

class InstallUnit {
 public:
  // `progress` hears each staged copy; `cancel` stops the unit (both may be null).
  explicit InstallUnit(TerminalSession& session, DeployProgress* progress = nullptr,
                       const std::atomic<bool>* cancel = nullptr);
  // Takes back whatever an unfinished unit did (see put_in_place).
  ~InstallUnit();
  InstallUnit(const InstallUnit&) = delete;
  InstallUnit& operator=(const InstallUnit&) = delete;

  // Opens the category folder, making it (and its missing parents) when it is missing.
  // Throws FsError and MessageError.
  void ensure_folder(Category category);

  // Copies the kit file to a temporary name beside its target in the category folder. Each
  // target is staged once: the kit already holds one file per target. A folder at the
  // target is a failure. With `opened` the copy reads that handle of the kit file, not its
  // path. Throws FsError, KitFileRewritten (deploy/kit_file_reader.h), and CommandCancelled
  // when a stop is asked for.
  void stage(const KitFile& file, const OpenKitFile* opened = nullptr);

  // Reserves the names for the earlier copies, writes the journal, puts every staged copy in
  // place, syncs the folders and commits (removes the journal), then deletes the earlier
  // copies. On a failure before the commit the unit is undone before the error is passed
  // on; what could not be put back is named in the error, and the journal stays for the
  // next run. A stop asked for by the time the journal is written undoes the unit the same
  // way and throws CommandCancelled. Throws FsError and MessageError.
  void put_in_place();

  // The category folders the unit opened (and wrote in), for the session's durable end.
  std::vector<const TerminalFolder*> folders_written();

 private:
  void discard_staged() noexcept;

  TerminalSession& session_;
  DeployProgress* progress_;
  const std::atomic<bool>* cancel_;
  CategoryFolders folders_;
  Journal journal_;
  unsigned next_name_ = 1;  // 0 is the journal's own temporary name
  bool journal_written_ = false;
  bool finished_ = false;
};

}  // namespace installer
