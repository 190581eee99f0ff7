#pragma once
// Whether a terminal already holds a kit file exactly as the install would leave it, so that
// a second install can leave it alone.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace installer {

// True when `target` itself is a regular file as a copy of `source` would be: the same size,
// modification time, read-only state (POSIX: permission bits; Windows: the read-only
// attribute) and bytes. A link at `target` is never followed and never matches; a link as
// `source` is read through, as the copy reads it. The bytes are compared in chunks, up to
// the first difference, with the target's last-access time kept where the system allows
// (O_NOATIME; on Windows the handle asks for no access-time update). Changes nothing; any
// failure to look answers false. Never throws. `compared`, when given, hears the bytes
// compared so far, about once a MiB and once at the end.
using BytesCompared = std::function<void(std::uint64_t compared)>;
bool is_same_copy(const std::filesystem::path& source, const std::filesystem::path& target,
                  const BytesCompared& compared = {});

}  // namespace installer
