#pragma once
// installer_config.json in the program folder: load (never fails) and save. Failures come
// back as values; the caller decides where to show them.

#include <filesystem>
#include <optional>
#include <string>

#include "base/message.h"
#include "config/file_lists.h"

namespace installer {

inline constexpr char CONFIG_FILENAME[] = "installer_config.json";

std::filesystem::path config_path(const std::filesystem::path& program_dir);

// What a save gives.
struct SaveResult {
  std::string error;  // empty on success; else "<system description>: '<path>'"
  Message message;    // the same for the window, which words it in the user's language
  bool ok() const { return error.empty(); }
};

// Replaces the file's whole content in one step. On failure the old file stays as it was.
SaveResult save_config(const std::filesystem::path& program_dir, const FileLists& lists);

struct LoadedConfig {
  FileLists lists;
  std::optional<std::string> write_error;  // the first-start write of the defaults failed: its description
  // Why a file that is there was not used and the defaults are in use instead (the next
  // save replaces it): a line for the log, naming the file.
  std::optional<std::string> problem;
};

// The lists of the file in `program_dir`. Only where nothing at all is at the file's path
// (no file, folder or link, not even a dangling one) are the defaults written there. Any
// failure to examine, read or understand what is there gives a copy of the defaults and
// its reason, and leaves the file untouched.
LoadedConfig load_config(const std::filesystem::path& program_dir);

}  // namespace installer
