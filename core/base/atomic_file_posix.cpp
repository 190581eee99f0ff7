// The POSIX half of base/atomic_file.h.
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/atomic_file_platform.h"
#include "base/fs_error.h"
#include "base/scoped_handle_posix.h"

namespace fs = std::filesystem;

namespace installer {

// Read each time, not cached: tests fork.
unsigned long current_process_id() { return static_cast<unsigned long>(getpid()); }

void replace_file_contents(const fs::path& target, std::string_view content) {
  mode_t mode = 0644;
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) throw FsError(target, std::make_error_code(std::errc::is_a_directory));
    // A file without any write bit is read-only for everyone, root included.
    if (S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0)
      throw FsError(target, std::make_error_code(std::errc::permission_denied));
    if (S_ISREG(existing.st_mode)) mode = existing.st_mode & 07777;
  }
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const ScopedHandle folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) throw FsError(target, last_system_error());
  write_beside(folder.get(), target, content, mode);
}

}  // namespace installer
