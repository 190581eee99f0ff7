#include "config/config_store.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "config/config_format.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::optional<std::string> read_whole_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;  // a folder or device of that name
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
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
    if (written.ok()) return {DEFAULT_CONFIG, std::nullopt};
    return {DEFAULT_CONFIG, std::move(written.error)};
  }
  const std::optional<std::string> bytes = read_whole_file(path);
  if (!bytes) return {DEFAULT_CONFIG, std::nullopt};
  return {parse_config(*bytes).value_or(DEFAULT_CONFIG), std::nullopt};
}

SaveResult save_config(const fs::path& program_dir, const FileLists& lists) {
  try {
    replace_file_contents(config_path(program_dir), serialize_config(lists));
    return {};
  } catch (const std::exception& failure) {
    return {failure.what()};
  }
}

}  // namespace installer
