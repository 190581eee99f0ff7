#pragma once
// The one durable write of the core: a whole file replaced in one step, so that a failure,
// a kill or a power cut at any moment leaves either the old content or the new, and nothing
// else of the write behind once it fails.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace installer {

// The outcome of write_file_durably.
struct DurableWrite {
  std::error_code error;    // none once the new content is in place and durable
  bool name_taken = false;  // the temporary name was taken (an earlier run's leftover): nothing was done
};

// Writes `content` to `name` in the folder open as `folder` (the native value of a
// ScopedHandle, base/scoped_handle.h: a file descriptor on POSIX, a HANDLE on Windows), in
// one step, and makes it durable: a fresh file made exclusively under `temporary` (never
// through a link, see base/temporary_name.h for the names), written, flushed to the disk,
// renamed onto `name` (a file or link there replaced, a folder a failure), then the folder
// flushed. POSIX closes the file before the rename, its delayed write errors reported;
// Windows renames it through its open handle, so the file written is the one named.
// On POSIX the new file gets the permission bits `mode`; on Windows `mode` means nothing,
// the file gets the folder's inherited rights and no attributes. A target that another
// program holds open without delete sharing (Windows) is a failure with the system's busy
// error (sharing violation or access denied), the target untouched. On a failure nothing
// is left under `temporary` and `name` is as it was. A name taken at `temporary` gives
// name_taken and an error equal to std::errc::file_exists.
DurableWrite write_file_durably(std::intptr_t folder, const std::filesystem::path& name,
                                const std::filesystem::path& temporary, std::string_view content, unsigned mode);

}  // namespace installer
