#include "deploy/install_status.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "deploy/entries.h"
#include "deploy/recovery.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

// What the comparison needs of a file: its size and its full-precision modification time.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;     // POSIX: seconds; Windows: the whole FILETIME, in 100 ns units
  std::int64_t modified_ns = 0;  // POSIX: nanoseconds within the second; 0 on Windows

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The outcome of examining one path, following links.
struct Examined {
  enum Kind { absent, regular_file, other, failed } kind = absent;
  FileStamp stamp;
};

#ifdef _WIN32

// Absence, as ENOENT and ENOTDIR on POSIX: a file in the way of a folder gives
// ERROR_PATH_NOT_FOUND or ERROR_DIRECTORY, and a name Windows cannot hold is never there.
bool is_absent_error(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY ||
         code == ERROR_INVALID_NAME;
}

FileStamp stamp_of(DWORD size_high, DWORD size_low, const FILETIME& written) {
  const std::uint64_t time = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
  return {(std::uint64_t{size_high} << 32) | size_low, static_cast<std::int64_t>(time), 0};
}

Examined examined_file(DWORD attributes, FileStamp stamp) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {Examined::other, {}};
  return {Examined::regular_file, stamp};
}

// A link's own attributes describe the link; what it points to is read through a handle.
Examined examine_link_target(const fs::path& path) {
  HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {is_absent_error(GetLastError()) ? Examined::absent : Examined::failed, {}};
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL read = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!read) return {Examined::failed, {}};
  return examined_file(info.dwFileAttributes, stamp_of(info.nFileSizeHigh, info.nFileSizeLow, info.ftLastWriteTime));
}

Examined examine(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
    return {is_absent_error(GetLastError()) ? Examined::absent : Examined::failed, {}};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return examine_link_target(path);
  return examined_file(info.dwFileAttributes, stamp_of(info.nFileSizeHigh, info.nFileSizeLow, info.ftLastWriteTime));
}

#else  // POSIX

Examined examine(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return {(errno == ENOENT || errno == ENOTDIR) ? Examined::absent : Examined::failed, {}};
  if (!S_ISREG(status.st_mode)) return {Examined::other, {}};
#if defined(__APPLE__)
  const struct timespec modified = status.st_mtimespec;
#else
  const struct timespec modified = status.st_mtim;
#endif
  return {Examined::regular_file,
          {static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(modified.tv_sec),
           static_cast<std::int64_t>(modified.tv_nsec)}};
}

#endif

// One file the lists name, as every terminal is checked for it.
struct ListedFile {
  Category category = Category::Experts;
  fs::path name;                 // the last component of the entry; empty for a refused entry
  std::optional<FileStamp> kit;  // nothing when the kit file is missing or not a regular file
  bool refused = false;
};

std::optional<FileStamp> kit_stamp(const fs::path& kit) {
  const Examined examined = examine(kit);
  if (examined.kind != Examined::regular_file) return std::nullopt;
  return examined.stamp;
}

// The files of the lists, one per copy target; each kit file is examined here, once.
std::vector<ListedFile> listed_files(const fs::path& program_dir, const FileLists& lists) {
  std::vector<ListedFile> files;
  std::vector<const std::string*> last_entries;  // per file: the entry whose kit file lands there last
  std::map<std::pair<Category, std::string_view>, std::size_t> file_of_target;
  for (const Category category : ALL_CATEGORIES) {
    for (const std::string& entry : list_of(lists, category)) {
      if (is_blank(entry)) continue;
      if (!is_valid_entry(entry)) {
        files.push_back({category, fs::path(), std::nullopt, true});
        last_entries.push_back(nullptr);
        continue;
      }
      const auto [place, added] = file_of_target.try_emplace({category, entry_file_name(entry)}, files.size());
      if (added) {
        files.push_back({category, path_from_utf8(entry_file_name(entry)), std::nullopt, false});
        last_entries.push_back(&entry);
      } else {
        last_entries[place->second] = &entry;
      }
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (last_entries[i] != nullptr) files[i].kit = kit_stamp(kit_file(program_dir, *last_entries[i]));
  }
  return files;
}

InstallStatus status_of(const fs::path& terminal_dir, const std::vector<ListedFile>& files) {
  if (RecoveryResult recovered = recover_terminal(terminal_dir); !recovered.ok())
    return {InstallState::Interrupted, 0, 0, std::move(recovered.reason)};
  InstallStatus status;
  status.total = static_cast<int>(files.size());
  bool all_match = true;
  std::optional<Category> folder_category;
  fs::path folder;
  for (const ListedFile& file : files) {
    if (file.refused) {
      all_match = false;
      continue;
    }
    if (folder_category != file.category) {
      folder = category_folder(terminal_dir, file.category);
      folder_category = file.category;
    }
    const Examined examined = examine(folder / file.name);
    switch (examined.kind) {
      case Examined::failed: return {InstallState::Unknown, 0, 0, {}};
      case Examined::absent: all_match = false; break;
      case Examined::other: ++status.present; all_match = false; break;
      case Examined::regular_file:
        ++status.present;
        if (!file.kit || *file.kit != examined.stamp) all_match = false;
        break;
    }
  }
  if (status.present == 0) status.state = InstallState::NotInstalled;
  else if (status.present < status.total) status.state = InstallState::PartlyInstalled;
  else status.state = all_match ? InstallState::Installed : InstallState::UpdateAvailable;
  return status;
}

}  // namespace

std::vector<InstallStatus> installation_statuses(const fs::path& program_dir, const std::vector<TerminalInfo>& terminals,
                                                 const FileLists& lists) {
  const std::vector<ListedFile> files = listed_files(program_dir, lists);
  std::vector<InstallStatus> statuses;
  statuses.reserve(terminals.size());
  for (const TerminalInfo& terminal : terminals) statuses.push_back(status_of(path_from_utf8(terminal.path), files));
  return statuses;
}

std::string status_text(const InstallStatus& status) {
  switch (status.state) {
    case InstallState::NotInstalled: return std::string();
    case InstallState::Installed: return "Installed";
    case InstallState::UpdateAvailable: return "Update available";
    case InstallState::PartlyInstalled:
      return "Partly installed (" + std::to_string(status.present) + " of " + std::to_string(status.total) + ")";
    case InstallState::Unknown: return "Unknown";
    case InstallState::Interrupted: return "Interrupted";
  }
  return std::string();
}

}  // namespace installer
