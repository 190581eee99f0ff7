#pragma once
// File operations of deployment, which never leave half a file. Links: a link in the
// terminal's folders (a linked MQL5, or a category folder linked to share it between
// terminals) is followed, as the user meant it; the file at a target never is: a link there
// is replaced, set aside or deleted as a link, and what it points to stays untouched. A kit
// file that is a link is read through it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace installer {

// Deletes the file or link at `path` (a link is removed as a link). Never deletes a folder:
// a folder there is a failure. On Windows a read-only file loses that attribute just before
// it goes (the attribute is put back if it still cannot be deleted). Throws FsError.
void delete_file(const std::filesystem::path& path);

// delete_file, where nothing at `path` is no failure: one system call for the usual case.
void delete_file_if_present(const std::filesystem::path& path);

// Copies `source` to a fresh temporary file beside `target`: content, last-access and
// last-modification times and the read-only attribute (the permission bits on POSIX).
// Returns the temporary file's name; `target` itself is not touched. On failure no
// temporary file remains. Throws FsError (naming the source when it cannot be read).
std::filesystem::path stage_copy(const std::filesystem::path& source, const std::filesystem::path& target);

// Moves the file or link at `target` onto `reserved`, a placeholder made beforehand with
// create_placeholder (rename() would replace whatever had that name; the placeholder
// reserved it), and returns that name; nothing, leaving the placeholder, when nothing is at
// `target`. A folder at `target` is a failure and stays where it is. Throws FsError naming
// the target.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& target,
                                               const std::filesystem::path& reserved);

// Renames the file `from` onto `target`, replacing a file or link there without following
// it. Throws FsError naming the target.
void move_into_place(const std::filesystem::path& from, const std::filesystem::path& target);

// Removes a file of the tool's own (a staged copy, an earlier copy set aside), read-only or
// not. Failures are ignored: it runs while cleaning up.
void discard_file(const std::filesystem::path& path) noexcept;

// Makes the staged copies durable before anything is put in place, so that a power cut
// cannot leave an empty new copy where the earlier one was: each file once, then each
// distinct folder holding them once (POSIX: fsync; on Windows stage_copy has already
// flushed each copy with FlushFileBuffers, and a folder needs no flush). Throws FsError.
void sync_to_disk(const std::vector<std::filesystem::path>& files);

// The size of the file or link at `path` (a link's own size, not followed); nothing when
// nothing is there or it cannot be examined.
std::optional<std::uintmax_t> entry_size(const std::filesystem::path& path);

// Test hook, in one place: when the environment variable VORMALIN_TEST_STOP_AT_STEP holds
// k > 0, the process ends at once (_exit, like a kill) before its k-th rename or removal in
// a terminal (set_aside, move_into_place, discard_file, delete_file, delete_file_if_present).
void before_terminal_change();

// stage_copy, then move_into_place: `target` is replaced in one step by a full copy, or
// stays as it was. Throws FsError.
void copy_file_preserving(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace installer
