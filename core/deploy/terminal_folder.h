#pragma once
// The folders of a terminal that deployment changes, opened once and then acted in through
// their open handles (openat/renameat/unlinkat on POSIX; NtCreateFile and
// NtSetInformationFile relative to a folder handle on Windows). A folder swapped for a link
// or another folder after it was opened is never acted in: the handle keeps meaning the
// folder that was opened and checked.
//
// Links. The terminal data folder itself is opened by open(): a run that is not elevated
// follows the links on the way as the system does; an elevated run (root; an
// administrator's elevated token on Windows) walks from the root one name at a time and
// follows a link only when the link and the folder holding it belong to the running account,
// root, Administrators or SYSTEM (deploy/folder_walk.h). A link among the folders below the
// terminal data folder (a linked MQL5, or a category folder linked to share it between
// terminals) is followed by child() under the same owner rule for an elevated run, as the
// user meant it; the file at a name is never followed: a link there is renamed or removed as
// a link. A link another account planted could otherwise steer the administrator's writes
// into any folder. Under Wine every process counts as elevated and owns its files, so a Wine
// user's own linked folders keep working.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/file_identity.h"
#include "base/fs_error.h"
#include "base/small_file.h"

namespace installer {

class OpenKitFile;

// What is at a name inside a folder (examine: not following a link; look: following one the
// link rules allow), or at a kit file's path (deploy/file_stamp.h): the one "what is here"
// result of the core.
struct FolderEntry {
  enum class Kind { Absent, RegularFile, Link, Folder, Other, Failed } kind = Kind::Absent;
  FileIdentity identity;         // every kind but absent and failed
  bool owned_by_us = false;      // the account running the program owns it
  bool owned_by_elevated = false;  // root owns it (POSIX); Administrators or SYSTEM (Windows)
  std::uint64_t links = 0;       // its number of hard links
  std::error_code error;         // failed: why (for the status's reason)

  // A file only this run's account can have made and nothing else can reach: a regular file
  // with one link, owned by the account running the program. Only such a file is ever
  // written, has its attributes changed, or is trusted as content.
  bool is_own_file() const { return kind == Kind::RegularFile && links == 1 && owned_by_us; }
};

// A FolderEntry of `kind` with nothing else known of it: absent, or failed with `error`.
inline FolderEntry entry_of_kind(FolderEntry::Kind kind, std::error_code error = {}) {
  FolderEntry entry;
  entry.kind = kind;
  entry.error = error;
  return entry;
}

// Hears a copy as it goes: the bytes copied so far, after each chunk of about a MiB. It may
// throw to stop the copy (nothing is then left of it).
using CopyProgress = std::function<void(std::uint64_t copied)>;

class TerminalFolder {
 public:
  // Opens the folder at `path` (the terminal data folder itself, found by the scan or named
  // by the user). A run that is not elevated follows the links on the way as the system
  // does; an elevated run walks from the root one name at a time by the rules of
  // deploy/folder_walk.h. With `create` the missing folders on the way are made by that same
  // walk (reported through `created`). Throws FsError (ENOENT when it is not there), and
  // MessageError (foreign_link_refused) for a link an elevated run does not follow.
  static TerminalFolder open(const std::filesystem::path& path, bool create = false, bool* created = nullptr);

  // open() without `create`, giving nothing where the folder (or one on the way) is not there
  // (the system's "not found"). Throws as open() for any other failure.
  static std::optional<TerminalFolder> open_if_there(const std::filesystem::path& path);

  ~TerminalFolder();
  TerminalFolder(TerminalFolder&& other) noexcept;
  TerminalFolder& operator=(TerminalFolder&& other) noexcept;
  TerminalFolder(const TerminalFolder&) = delete;
  TerminalFolder& operator=(const TerminalFolder&) = delete;

  // The folder `name` inside this one: a folder, or a link to one that the link rules above
  // allow. Nothing when nothing (or a file that is no link) is there and `create` is false;
  // with `create` a missing folder is made (its creation reported through `created`). Throws FsError (naming the
  // path) when something else is in the way, when a link is refused, or on any failure.
  std::optional<TerminalFolder> child(const std::filesystem::path& name, bool create, bool* created = nullptr) const;
  // The folder at `names` ("MQL5/Experts") below this one, reached by child()'s rules without
  // making anything, for looking only (listing, syncing and changing through it may fail):
  // in one step where no link is on the way (openat2 with O_PATH on Linux), else name by
  // name through child(). Nothing where a folder on the way is missing. Throws as child().
  std::optional<TerminalFolder> descend_to_look(const std::filesystem::path& names) const;
  // What child(name, true) would meet, making nothing: the folder, nothing where it is
  // missing (it would be made), or the failure child(name, true) would throw.
  std::optional<TerminalFolder> child_to_make(const std::filesystem::path& name) const;

  // Its full path as it was reached, for messages and nothing else.
  const std::filesystem::path& path() const { return path_; }
  // The folder's own identity (its file id; size and times are left 0).
  FileIdentity identity() const;
  // False where the file system keeps no stable file ids (FAT, exFAT): recovery from a
  // journal cannot prove there which files are its own.
  bool has_stable_ids() const;

  // What is at `name`, not following a link. Never throws: a failure to look is `failed`.
  FolderEntry examine(const std::filesystem::path& name) const;
  // What is at `name` for the status: a link there is followed (a dangling one is absent, a
  // loop failed) when child()'s link rules allow it, and else given as the link itself.
  // Never throws.
  FolderEntry look(const std::filesystem::path& name) const;
  // The names in the folder (not "." and ".."). Throws FsError.
  std::vector<std::filesystem::path> list() const;

  // Renames the file or link `from` onto `to`, replacing a file or link there; a folder at
  // `to` is a failure. On Windows a busy file is waited for and named. Throws FsError
  // naming `to` (the name the user knows).
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Removes the file or link `name` (never a folder; a read-only file too). Throws FsError.
  void remove_file(const std::filesystem::path& name) const;
  // Removes the empty folder `name`; a folder that is not empty stays. Never throws.
  void remove_empty_folder(const std::filesystem::path& name) const noexcept;

  // Creates `name` exclusively (never through a link), copies `source` into it (content,
  // last-access and last-modification times, the read-only state) and makes it durable
  // (fsync / FlushFileBuffers). With `durable_later` a Linux copy is not synced here: the
  // caller's next make_durable of this folder (one syncfs for every copy on the file system)
  // does it; elsewhere it is synced all the same. Gives the new file's identity. On failure
  // nothing is left under `name`. Throws FsError (naming `source` when it cannot be read,
  // else `shown_as`), and whatever `progress` throws.
  FileIdentity create_copy(const std::filesystem::path& name, const std::filesystem::path& source,
                           const std::filesystem::path& shown_as, const CopyProgress& progress = {},
                           bool durable_later = false) const;
  // create_copy from a kit file opened once for the whole install (deploy/kit_file_reader.h),
  // read from its start, so that every terminal's copy reads the same handle. Throws
  // KitFileRewritten (nothing left under `name`) when the file was rewritten meanwhile
  // (POSIX: its size, modification or change time differ after the copy).
  FileIdentity create_copy(const std::filesystem::path& name, const OpenKitFile& source,
                           const std::filesystem::path& shown_as, const CopyProgress& progress = {},
                           bool durable_later = false) const;
  // Creates `name` exclusively as an empty file (not synced); gives its identity. Throws FsError.
  FileIdentity create_empty(const std::filesystem::path& name) const;
  // Writes `content` to `name` in one step and makes it durable: a fresh file under
  // `temporary`, synced, renamed onto `name`, then the folder synced. Throws FsError.
  void write_durably(const std::filesystem::path& name, const std::filesystem::path& temporary,
                     std::string_view content) const;
  // Reads `name` when it is a regular file (not a link, FIFO, device or folder) of at most
  // `cap` bytes that the account running the program owns, without blocking.
  SmallFile read_own_file(const std::filesystem::path& name, std::uintmax_t cap) const;

  // Makes the names in the folder durable (fsync of the folder on POSIX; FlushFileBuffers on
  // the folder on Windows). Throws FsError.
  void sync() const;

  // The open handle (an int file descriptor on POSIX, a HANDLE on Windows), for the
  // platform's own code in deploy/ (the terminal lock).
  std::intptr_t native_handle() const { return handle_; }

 private:
  TerminalFolder(std::intptr_t handle, std::filesystem::path path, std::int64_t account = -1)
      : handle_(handle), path_(std::move(path)), account_(account) {}

  std::intptr_t handle_ = -1;
  std::filesystem::path path_;
  // POSIX: the effective user id that opened the folder (its children inherit it), asked once
  // per terminal rather than once per name looked at; -1: ask the system. Unused on Windows.
  std::int64_t account_ = -1;
};

// Makes everything written in `folders` durable before a success is told: one syncfs per
// file system on Linux (the deletions and renames of every folder on it at once), an fsync
// of each folder elsewhere on POSIX, FlushFileBuffers on each folder on Windows. Throws
// FsError.
void make_durable(const std::vector<const TerminalFolder*>& folders);

// The failure of a child() that an elevated run does not follow.
MessageError foreign_link_refused(const std::filesystem::path& link);

// read_own_file's refusal of a file another account owns.
Message not_this_accounts(const std::filesystem::path& path);

// True when the process runs with more rights than the account's own: root (effective uid 0)
// on POSIX; on Windows an elevated token (under Wine always).
bool running_elevated();

}  // namespace installer
