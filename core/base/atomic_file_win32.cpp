// The Windows half of base/atomic_file.h: the parent folder opened once, the target looked at
// and replaced relative to that handle (base/nt_file.h, base/durable_write.h).
#include "base/atomic_file.h"

#include <windows.h>

#include "base/atomic_file_platform.h"
#include "base/fs_error.h"
#include "base/nt_file.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code windows_error(DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()); }

// The folder that holds `target`, opened by path. A missing folder, or a file in its place,
// is reported as Windows reports a file in a folder that is not there.
nt::Handle open_parent(const fs::path& target) {
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(L".");
  nt::Handle folder(CreateFileW(parent.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES,
                                nt::SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder) {
    const DWORD code = GetLastError();
    throw FsError(target, windows_error(code == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : code));
  }
  nt::HandleFacts facts;
  if (!nt::facts_of(folder.get(), facts)) throw FsError(target, windows_error(GetLastError()));
  if (!(facts.attributes & FILE_ATTRIBUTE_DIRECTORY)) throw FsError(target, windows_error(ERROR_PATH_NOT_FOUND));
  return folder;
}

}  // namespace

unsigned long current_process_id() { return static_cast<unsigned long>(GetCurrentProcessId()); }

void replace_file_contents(const fs::path& target, std::string_view content) {
  const nt::Handle folder = open_parent(target);
  // A read-only file (a config the user marked so) or a folder at the name is refused as
  // Windows refuses writing to it; asking for its attributes alone never meets a sharing mode.
  nt::Handle existing;
  nt::HandleFacts facts;
  if (nt::open_relative(folder.get(), target.filename().native(),
                        {.access = FILE_READ_ATTRIBUTES, .options = FILE_OPEN_REPARSE_POINT}, existing) >= 0 &&
      nt::facts_of(existing.get(), facts) &&
      (facts.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
    throw FsError(target, windows_error(ERROR_ACCESS_DENIED));
  existing.reset();
  write_beside(reinterpret_cast<std::intptr_t>(folder.get()), target, content, 0);
}

}  // namespace installer
