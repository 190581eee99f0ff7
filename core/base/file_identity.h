#pragma once
// What tells one open file from another, the same on every platform.

#include <cstdint>

namespace installer {

// What tells one file from another in its folder, and from a changed copy of itself: a file
// swapped in later, or the same file rewritten, does not match. No device number: a file is
// looked for in the folder opened now, which is on that folder's present device (a device
// number may change across a reboot). Never the change time, which a rename changes.
struct FileIdentity {
  std::uint64_t file = 0;       // POSIX st_ino; Windows the low half of the 128-bit FILE_ID_INFO id
  std::uint64_t file_high = 0;  // Windows the high half of that id; 0 on POSIX
  std::uint64_t size = 0;
  std::int64_t modified = 0;    // POSIX nanoseconds since 1970; Windows the FILETIME of the last write
  std::int64_t born = 0;        // birth time, nanoseconds since 1970, where the file system keeps one; else 0

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace installer
