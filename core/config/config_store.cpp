#include "config/config_store.h"

#include <optional>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "base/small_file.h"
#include "config/config_format.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::string defaults_in_use(const std::string& reason) {
  return "installer_config.json was not used, the built-in lists are in use until the next save: " + reason;
}

}  // namespace

fs::path config_path(const fs::path& program_dir) { return program_dir / CONFIG_FILENAME; }

LoadedConfig load_config(const fs::path& program_dir) {
  const fs::path path = config_path(program_dir);
  // Only where nothing at all is there: a link, or anything that cannot be examined, may
  // stand for a real file that the defaults must not replace.
  if (!entry_exists(path)) {
    // First start: write the defaults so the user finds a file to edit. The defaults are in
    // use either way; a failed write is only reported.
    SaveResult written = save_config(program_dir, DEFAULT_CONFIG);
    if (written.ok()) return {DEFAULT_CONFIG, std::nullopt, std::nullopt};
    return {DEFAULT_CONFIG, std::move(written.error), std::nullopt};
  }
  const SmallFile read = read_small_file(path, CONFIG_FILE_CAP);
  if (!read.bytes) return {DEFAULT_CONFIG, std::nullopt, defaults_in_use(read.error.english())};
  ConfigReading reading = read_config(*read.bytes);
  if (!reading.lists) return {DEFAULT_CONFIG, std::nullopt, defaults_in_use(reading.problem + ": '" + path_to_utf8(path) + "'")};
  return {std::move(*reading.lists), std::nullopt, std::nullopt};
}

SaveResult save_config(const fs::path& program_dir, const FileLists& lists) {
  try {
    replace_file_contents(config_path(program_dir), serialize_config(lists));
    return {};
  } catch (const std::exception& failure) {
    return {failure.what(), message_of(failure)};
  }
}

}  // namespace installer
