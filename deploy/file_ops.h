#pragma once
// File operations of deployment that never act through a link and never leave half a file.

#include <filesystem>

namespace installer {

// Anything at `path`, a broken link included (the link itself is examined).
bool entry_exists(const std::filesystem::path& path);

// Deletes the file or link at `path` (a link is removed as a link). Never deletes a folder:
// a folder there is a failure. Throws FsError.
void delete_file(const std::filesystem::path& path);

// delete_file, where nothing at `path` is no failure: one system call for the usual case.
void delete_file_if_present(const std::filesystem::path& path);

// Copies `source` to `target`: content, last-access and last-modification times and the
// read-only attribute (the permission bits on POSIX). The copy is written under a temporary
// name in the target's folder and renamed onto `target`, replacing a file or link there
// without following it. On failure no partial or temporary file remains. Throws FsError.
void copy_file_preserving(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace installer
