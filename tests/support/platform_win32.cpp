// Windows: what tests tell apart by platform (support/failures.h, support/files.h).
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/text.h"
#include "support/environment.h"
#include "support/failures.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace installer::test {

bool on_windows() { return true; }

void set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
  // An empty value removes the variable.
  _wputenv_s(path_from_utf8(name).wstring().c_str(), value ? path_from_utf8(*value).wstring().c_str() : L"");
}

void set_read_only(const fs::path& path, bool read_only) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw std::runtime_error("no such file");
  SetFileAttributesW(path.c_str(), read_only ? (attributes | FILE_ATTRIBUTE_READONLY)
                                             : (attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}));
}

std::string unsettable_stamps(const fs::path&) { return {}; }

bool make_fifo(const fs::path&) { return false; }

bool give_to_nobody(const fs::path&) { return false; }

void clear_read_only_attribute(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
}

}  // namespace installer::test
