#pragma once
// What the status compares of a file: its size and its full-precision modification time,
// read with one system call that follows links.

#include <cstdint>
#include <filesystem>

namespace installer {

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;     // POSIX: seconds; Windows: the whole FILETIME, in 100 ns units
  std::int64_t modified_ns = 0;  // POSIX: nanoseconds within the second; 0 on Windows

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What is at a path, following links.
struct Examined {
  enum Kind {
    absent,        // POSIX ENOENT or ENOTDIR; on Windows also ERROR_DIRECTORY and ERROR_INVALID_NAME
    regular_file,  // `stamp` holds its size and time
    folder,
    other,         // a device, a FIFO, a socket
    failed,        // could not be examined: no right to search, a loop of links
  } kind = absent;
  FileStamp stamp;
};

// Never throws.
Examined examine(const std::filesystem::path& path);

}  // namespace installer
