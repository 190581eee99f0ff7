#include "config/config_store.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "config/atomic_file.h"
#include "config/config_format.h"
#include "config/fs_error.h"
#include "config/text.h"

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

FileLists load_config(const fs::path& program_dir, std::ostream& diagnostics) {
  const fs::path path = config_path(program_dir);
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) {
    // First start: write the defaults so the user finds a file to edit; its result does
    // not matter here, the defaults are in use either way.
    save_config(program_dir, DEFAULT_CONFIG, diagnostics);
    return DEFAULT_CONFIG;
  }
  const std::optional<std::string> bytes = read_whole_file(path);
  if (!bytes) return DEFAULT_CONFIG;
  return parse_config(*bytes).value_or(DEFAULT_CONFIG);
}

bool save_config(const fs::path& program_dir, const FileLists& lists, std::ostream& diagnostics) {
  const fs::path path = config_path(program_dir);
  try {
    replace_file_contents(path, serialize_config(lists));
    return true;
  } catch (const std::exception& failure) {
    diagnostics << failure.what() << std::endl;
    return false;
  }
}

}  // namespace installer
