#pragma once
// File operations of deployment that never act through a link and never leave half a file.

#include <filesystem>
#include <optional>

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

// Moves the file or link at `target` to a fresh temporary name beside it and returns that
// name; nothing when nothing is there. A folder at `target` is a failure and stays where it
// is. Throws FsError naming the target.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& target);

// Renames the file `from` onto `target`, replacing a file or link there without following
// it. Throws FsError naming the target.
void move_into_place(const std::filesystem::path& from, const std::filesystem::path& target);

// Removes a file of the tool's own (a staged copy, an earlier copy set aside), read-only or
// not. Failures are ignored: it runs while cleaning up.
void discard_file(const std::filesystem::path& path) noexcept;

// stage_copy, then move_into_place: `target` is replaced in one step by a full copy, or
// stays as it was. Throws FsError.
void copy_file_preserving(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace installer
