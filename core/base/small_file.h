#pragma once
// Reading a small file that someone else may have put there (a configuration, an
// origin.txt, a journal): whole, through links, bounded in size and never blocking. A FIFO,
// a device, a folder or a file larger than the cap is refused with its path, so no file can
// hang the program or fill its memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/message.h"

namespace installer {

// The caps of the files the program reads.
inline constexpr std::uintmax_t CONFIG_FILE_CAP = 4 * 1024 * 1024;          // installer_config.json
inline constexpr std::uintmax_t ADDED_FOLDERS_FILE_CAP = 4 * 1024 * 1024;   // added_folders.json
inline constexpr std::uintmax_t ORIGIN_FILE_CAP = 8 * 1024;                  // origin.txt
inline constexpr std::uintmax_t JOURNAL_FILE_CAP = 1024 * 1024;             // an install's journal

// What reading gave: the bytes, or nothing with why (naming the path) in `error`. `absent`
// tells that nothing was there to read (a missing file or a broken link), which a second
// try will not change.
struct SmallFile {
  std::optional<std::string> bytes;
  bool absent = false;
  Message error;
};

// Reads the whole regular file at `path`, following links, when it holds at most `cap` bytes.
// Opens without blocking (O_NONBLOCK; on Windows the handle's type is checked before any
// read) and reads at most `cap` + 1 bytes. Never throws.
SmallFile read_small_file(const std::filesystem::path& path, std::uintmax_t cap);

// As read_small_file, for the file open as `handle` (a file descriptor on POSIX, opened with
// O_NONBLOCK or on a regular file; a HANDLE with GENERIC_READ on Windows), read from where it
// stands; `path` only names it in the messages. Leaves the handle open.
SmallFile read_open_small_file(std::intptr_t handle, const std::filesystem::path& path, std::uintmax_t cap);

// The refusals of read_small_file, for callers that examine a file themselves.
Message not_a_regular_file(const std::filesystem::path& path);
Message larger_than(const std::filesystem::path& path, std::uintmax_t cap);

}  // namespace installer
