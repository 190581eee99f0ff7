#pragma once
// Whether a terminal already holds a kit file exactly as the install would leave it, so that
// a second install can leave it alone.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "deploy/terminal_folder.h"

namespace installer {

// Hears the bytes of the kit file compared so far, about once a MiB and once at the end.
using CompareProgress = std::function<void(std::uint64_t compared)>;

// True when `name` itself inside `folder` (a category folder of a terminal, open) is a
// regular file as a copy of `source` would be: the same size, modification time, read-only
// state (POSIX: permission bits; Windows: the read-only attribute) and bytes. A link at
// `name` is never followed and never matches; a link as `source` (the kit beside the
// program) is read through, as the copy reads it. The target is opened relative to the
// folder's handle, never by path. The bytes are compared in chunks, up to the first
// difference, with the target's last-access time kept where the system allows (O_NOATIME;
// on Windows the handle asks for no access-time update). Changes nothing; any failure to
// look answers false. Never throws (but passes on what `compared` throws).
bool is_same_copy(const std::filesystem::path& source, const TerminalFolder& folder, const std::filesystem::path& name,
                  const CompareProgress& compared = {});

// True when `name` inside `folder` is the kit file `source` itself (the program folder is
// that category folder, or leads to it): a regular file, not a link, with the source's
// volume and file id. Never throws.
bool is_kit_file_itself(const std::filesystem::path& source, const TerminalFolder& folder,
                        const std::filesystem::path& name);

}  // namespace installer
