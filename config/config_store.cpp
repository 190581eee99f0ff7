#include "config/config_store.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "config/config_format.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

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

// True only when the system says that nothing at all is at `path`: lstat's ENOENT, or on
// Windows "file not found" or "path not found" from the link-blind attribute query. A
// dangling link is something; so is whatever cannot be examined (a folder without the
// right to search it, a loop of links), since writing there could destroy a real file.
bool nothing_at(const fs::path& path) {
#ifdef _WIN32
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD code = GetLastError();
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
#else
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
#endif
}

}  // namespace

fs::path config_path(const fs::path& program_dir) { return program_dir / CONFIG_FILENAME; }

LoadedConfig load_config(const fs::path& program_dir) {
  const fs::path path = config_path(program_dir);
  if (nothing_at(path)) {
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
