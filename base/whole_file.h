#pragma once
// Small file-system questions that never throw: whether something is there, and a whole
// file's bytes. Both follow links.

#include <filesystem>
#include <optional>
#include <string>

namespace installer {

// True when `path` leads to something once links are followed; a broken link and any
// failure to look (no rights, a bad name) answer false.
bool exists_following_links_false_on_failure(const std::filesystem::path& path);

// What reading a whole file gave: its bytes, or nothing with the system's description of why
// (with the path) in `error`; `absent` tells that nothing was there to read (a missing file
// or a broken link), which a second try will not change.
struct WholeFile {
  std::optional<std::string> bytes;
  bool absent = false;
  std::string error;
};

// Reads the whole file at `path` through any links with plain system calls (the scan reads
// one small file per terminal). A folder fails with the system's own error. Never throws.
WholeFile read_whole_file_following_links(const std::filesystem::path& path);

}  // namespace installer
