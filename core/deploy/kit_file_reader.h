#pragma once
// A kit file opened once for an install: hashed through its handle, then copied into every
// terminal from that same handle, so that a file swapped at its path after the check never
// reaches a terminal. Opened without blocking (a FIFO or device put in its place is refused,
// not waited on); on Windows shared for reading only, so that nobody can write, delete or
// rename it while it is open; on POSIX, where nothing stops a writer, unchanged() tells
// whether it was rewritten since it was opened.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace installer {

class OpenKitFile {
 public:
  // Opens the regular file at `path`: links in the folders above it are followed, a link at
  // its own name is not (POSIX), so a kit file cannot lead to another file of the machine.
  // Throws FsError naming `path` when it cannot be opened or is no regular file.
  explicit OpenKitFile(const std::filesystem::path& path);
  ~OpenKitFile();
  OpenKitFile(OpenKitFile&& other) noexcept
      : handle_(std::exchange(other.handle_, -1)),
        path_(std::move(other.path_)),
        size_(other.size_),
        modified_(other.modified_),
        changed_(other.changed_) {}
  OpenKitFile& operator=(OpenKitFile&&) = delete;
  OpenKitFile(const OpenKitFile&) = delete;
  OpenKitFile& operator=(const OpenKitFile&) = delete;

  // Feeds `chunk` the whole file from its start, about a MiB at a time, by positioned reads
  // (the handle's own position is not used). Throws FsError naming the path.
  void read(const std::function<void(std::string_view)>& chunk) const;
  // True while its size and its modification and change times are those it had when opened
  // (POSIX); always true on Windows, where no writer can open it meanwhile. False when it
  // cannot be looked at.
  bool unchanged() const;

  const std::filesystem::path& path() const { return path_; }
  // An int file descriptor on POSIX, a HANDLE on Windows, for TerminalFolder::create_copy.
  std::intptr_t native_handle() const { return handle_; }

 private:
  std::intptr_t handle_ = -1;
  std::filesystem::path path_;
  std::uint64_t size_ = 0;
  std::int64_t modified_ = 0;
  std::int64_t changed_ = 0;
};

// What a copy from an OpenKitFile throws when the file was rewritten while it was copied: the
// copy is discarded, and the run ends before the next terminal.
class KitFileRewritten : public std::runtime_error {
 public:
  explicit KitFileRewritten(std::filesystem::path path) : std::runtime_error("kit file rewritten"), path_(std::move(path)) {}
  const std::filesystem::path& path() const noexcept { return path_; }

 private:
  std::filesystem::path path_;
};

// Feeds `chunk` the bytes of the regular file at `path`, opened as OpenKitFile opens it.
// Throws FsError naming `path`.
inline void read_kit_file(const std::filesystem::path& path, const std::function<void(std::string_view)>& chunk) {
  OpenKitFile(path).read(chunk);
}

}  // namespace installer
