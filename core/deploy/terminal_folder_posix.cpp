// The POSIX half of deploy/terminal_folder.h: every call relative to an open folder
// descriptor (openat, renameat, unlinkat, fstatat), never through a path walked again.
#include "deploy/terminal_folder.h"

#include "deploy/kit_file_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/openat2.h>
#include <sys/sendfile.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "base/durable_write.h"
#include "base/fs_error.h"
#include "base/scoped_handle_posix.h"
#include "deploy/folder_walk.h"
#include "deploy/kit_file_reader.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code errno_code(int value) { return std::error_code(value, std::generic_category()); }

bool is_absent_error(int code) { return code == ENOENT || code == ENOTDIR; }

int fd_of(std::intptr_t handle) { return static_cast<int>(handle); }

#if !defined(AT_EMPTY_PATH)
#define AT_EMPTY_PATH 0x1000
#endif

// What one look at a name (or an open file) gives: its type, owner, links and identity.
struct Facts {
  mode_t mode = 0;
  uid_t owner = 0;
  std::uint64_t links = 0;
  FileIdentity identity;
};

#if defined(__linux__)

// statx: the birth time where the file system keeps one (ext4, btrfs, xfs, tmpfs).
bool facts_at(int folder, const char* name, int flags, Facts& facts) {
  struct statx status {};
  if (::statx(folder, name, flags, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) return false;
  facts.mode = status.stx_mode;
  facts.owner = status.stx_uid;
  facts.links = status.stx_nlink;
  facts.identity.file = status.stx_ino;
  facts.identity.size = status.stx_size;
  facts.identity.modified = static_cast<std::int64_t>(status.stx_mtime.tv_sec) * 1'000'000'000 + status.stx_mtime.tv_nsec;
  facts.identity.born = (status.stx_mask & STATX_BTIME)
                            ? static_cast<std::int64_t>(status.stx_btime.tv_sec) * 1'000'000'000 + status.stx_btime.tv_nsec
                            : 0;
  return true;
}

#else

bool facts_at(int folder, const char* name, int flags, Facts& facts) {
  struct stat status {};
  const int result = (flags & AT_EMPTY_PATH) ? ::fstat(folder, &status) : ::fstatat(folder, name, &status, flags);
  if (result != 0) return false;
  facts.mode = status.st_mode;
  facts.owner = status.st_uid;
  facts.links = static_cast<std::uint64_t>(status.st_nlink);
  facts.identity.file = static_cast<std::uint64_t>(status.st_ino);
  facts.identity.size = static_cast<std::uint64_t>(status.st_size);
#if defined(__APPLE__)
  facts.identity.modified = static_cast<std::int64_t>(status.st_mtimespec.tv_sec) * 1'000'000'000 + status.st_mtimespec.tv_nsec;
  facts.identity.born =
      static_cast<std::int64_t>(status.st_birthtimespec.tv_sec) * 1'000'000'000 + status.st_birthtimespec.tv_nsec;
#else
  facts.identity.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
#endif
  return true;
}

#endif

// The facts of an open descriptor.
bool facts_of(int fd, Facts& facts) { return facts_at(fd, "", AT_EMPTY_PATH, facts); }

// The most one copy step moves: progress is heard (and a stop obeyed) at least this often.
constexpr std::size_t COPY_CHUNK_BYTES = std::size_t{1} << 20;

// Counts the bytes copied and tells `progress` after each chunk.
class CopyCount {
 public:
  explicit CopyCount(const CopyProgress& progress) : progress_(progress) {}
  void add(std::size_t bytes) {
    copied_ += bytes;
    if (progress_ && copied_ - told_ >= COPY_CHUNK_BYTES) tell();
  }
  // The last bytes of a file smaller than a chunk, or its end.
  void finish() {
    if (progress_ && copied_ != told_) tell();
  }

 private:
  void tell() {
    told_ = copied_;
    progress_(copied_);
  }

  const CopyProgress& progress_;
  std::uint64_t copied_ = 0;
  std::uint64_t told_ = 0;
};

// Copies through a user-space buffer: the last resort when the kernel cannot copy.
void copy_with_buffer(int from, int to, const fs::path& shown_as, CopyCount& count) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FsError(shown_as, last_system_error());
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        throw FsError(shown_as, last_system_error());
      }
      done += put;
    }
    count.add(static_cast<std::size_t>(got));
  }
}

#if defined(__linux__)

// Errors that say "this kernel or file system cannot do it", not "the copy failed".
bool is_unsupported_error(int code) {
  return code == ENOSYS || code == EXDEV || code == EINVAL || code == EOPNOTSUPP || code == EPERM ||
         code == ENOTSUP || code == EBADF;
}

// Copies with `copy_step` (copy_file_range or sendfile) a chunk at a time until end of file.
// Gives false, having copied nothing, when the kernel cannot copy between these files, or
// when it finds nothing to copy in a file that claims a size (some pseudo file systems).
template <typename CopyStep>
bool copy_in_kernel(int from, int to, off_t size, const fs::path& shown_as, CopyCount& count, CopyStep copy_step) {
  bool copied_any = false;
  for (;;) {
    const ssize_t copied = copy_step(from, to, COPY_CHUNK_BYTES);
    if (copied > 0) {
      copied_any = true;
      count.add(static_cast<std::size_t>(copied));
      continue;
    }
    if (copied == 0) return copied_any || size == 0;
    if (errno == EINTR) continue;
    if (!copied_any && is_unsupported_error(errno)) return false;
    throw FsError(shown_as, last_system_error());
  }
}

void copy_content(int from, int to, off_t size, const fs::path& shown_as, CopyCount& count) {
  const auto by_copy_range = [](int in, int out, std::size_t length) {
    return ::copy_file_range(in, nullptr, out, nullptr, length, 0);
  };
  const auto by_sendfile = [](int in, int out, std::size_t length) { return ::sendfile(out, in, nullptr, length); };
  if (copy_in_kernel(from, to, size, shown_as, count, by_copy_range)) return;
  if (copy_in_kernel(from, to, size, shown_as, count, by_sendfile)) return;
  copy_with_buffer(from, to, shown_as, count);
}

#else

void copy_content(int from, int to, off_t, const fs::path& shown_as, CopyCount& count) {
  copy_with_buffer(from, to, shown_as, count);
}

#endif

// A kit file opened for reading with its status taken once. O_NONBLOCK keeps a FIFO from
// blocking the open; anything but a regular file is refused.
struct OpenSource {
  ScopedHandle fd;
  struct stat status {};

  // O_NOFOLLOW: a link at the kit file's name is refused, never followed to another file.
  explicit OpenSource(const fs::path& source) : fd(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)) {
    if (fd.get() < 0 && errno == ELOOP) throw FsError(source, last_system_error(), not_a_regular_file(source));
    if (fd.get() < 0) throw FsError(source, last_system_error());
    if (::fstat(fd.get(), &status) != 0) throw FsError(source, last_system_error());
    if (S_ISDIR(status.st_mode)) throw FsError(source, errno_code(EISDIR));
    if (!S_ISREG(status.st_mode)) throw FsError(source, errno_code(EINVAL), not_a_regular_file(source));
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  }
};

// A new file made exclusively inside a folder, removed again unless kept.
class NewFile {
 public:
  NewFile(int folder, const fs::path& name, const fs::path& shown_as)
      : folder_(folder), name_(name), fd_(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (fd_.get() < 0) throw FsError(shown_as, last_system_error());
  }
  ~NewFile() {
    if (!kept_) ::unlinkat(folder_, name_.c_str(), 0);
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int fd() const { return fd_.get(); }

  // Syncs it unless `unsynced` (empty, or made durable later), closes it (reporting delayed write errors) and hands it
  // over; gives its identity.
  FileIdentity keep(const fs::path& shown_as, bool unsynced = false) {
    Facts facts;
    if ((!unsynced && ::fsync(fd_.get()) != 0) || !facts_of(fd_.get(), facts)) throw FsError(shown_as, last_system_error());
    if (::close(fd_.release()) != 0) throw FsError(shown_as, last_system_error());
    kept_ = true;
    return facts.identity;
  }

 private:
  int folder_;
  fs::path name_;
  ScopedHandle fd_;
  bool kept_ = false;
};

// The account running the program, asked each time (a cheap call): a process may change its
// account, as the tests' children do.
uid_t running_account() { return ::geteuid(); }

bool owned_by_us(const struct stat& status) { return status.st_uid == running_account(); }

// An owner the walk trusts with a link: the running account or root.
bool trusted_owner(const struct stat& status) { return status.st_uid == running_account() || status.st_uid == 0; }

// What the walk finds at `name` in `folder`, by lstat; `status` gets its status.
WalkComponent component_at(int folder, const char* name, struct stat& status) {
  WalkComponent component;
  if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) throw std::system_error(last_system_error());
    return component;
  }
  component.kind = S_ISDIR(status.st_mode)   ? WalkComponent::folder
                   : S_ISLNK(status.st_mode) ? WalkComponent::link
                                             : WalkComponent::other;
  if (component.kind == WalkComponent::link) {
    struct stat holder {};
    if (::fstat(folder, &holder) != 0) throw std::system_error(last_system_error());
    component.link_owner_trusted = trusted_owner(status);
    component.holder_owner_trusted = trusted_owner(holder);
  }
  return component;
}

// The text of the link `name` in `folder`, read only while it is still the link examined
// (`examined`): a link swapped in between is never followed.
std::string link_text(int folder, const char* name, const struct stat& examined) {
  std::string text(static_cast<std::size_t>(examined.st_size > 0 ? examined.st_size : 255) + 1, '\0');
  const ssize_t length = ::readlinkat(folder, name, text.data(), text.size());
  if (length < 0) throw std::system_error(last_system_error());
  struct stat again {};
  if (::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) != 0 || again.st_ino != examined.st_ino ||
      again.st_dev != examined.st_dev || again.st_uid != examined.st_uid || static_cast<std::size_t>(length) >= text.size())
    throw std::system_error(errno_code(EAGAIN));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// One try at the whole path with no link anywhere on it (Linux 5.6 and later): one system
// call for the common case. Nothing when the kernel cannot, or when anything on the way is
// a link or missing: the walk then looks name by name.
ScopedHandle open_without_links(const fs::path& path) {
#if defined(SYS_openat2)
  struct open_how how {};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  if (fd >= 0) return ScopedHandle(static_cast<int>(fd));
#else
  (void)path;
#endif
  return ScopedHandle();
}

// The walk of deploy/folder_walk.h from the root to `path` (absolute). `checked`: links are
// followed only by the owner rules (an elevated run); else as the system would. Missing
// folders are made when `create` (`created` then set). Throws FsError naming the place of
// the failure, MessageError for a refused link.
ScopedHandle walk_to(const fs::path& path, bool create, bool checked, bool* created) {
  ScopedHandle root(::open(path.root_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root) throw FsError(path.root_path(), last_system_error());
  WalkPlace<ScopedHandle> walk(std::move(root), path);
  int hops = 0;
  while (const std::optional<fs::path> next = walk.next()) {
    const fs::path& name = *next;
    const int folder = walk.folder().get();
    const fs::path place = walk.place_of(name);
    ScopedHandle opened(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened) {
      walk.enter(std::move(opened), name);
      continue;
    }
    const int refused = errno;
    struct stat status {};
    WalkComponent component;
    try {
      component = component_at(folder, name.c_str(), status);
    } catch (const std::system_error& error) {
      throw FsError(place, error.code());
    }
    switch (walk_step(component, checked, create, hops)) {
      case WalkStep::enter: throw FsError(place, errno_code(refused));  // a folder it may not open
      case WalkStep::absent: throw FsError(place, errno_code(ENOENT));
      case WalkStep::not_a_folder: throw FsError(place, errno_code(ENOTDIR));
      case WalkStep::too_many_links: throw FsError(place, errno_code(ELOOP));
      case WalkStep::refuse_link: throw foreign_link_refused(place);
      case WalkStep::create:
        if (::mkdirat(folder, name.c_str(), 0777) == 0) {
          if (created != nullptr) *created = true;
        } else if (errno != EEXIST) {
          throw FsError(place, last_system_error());
        }
        walk.go_through(name);  // made now (or by someone else meanwhile): walk into it
        break;
      case WalkStep::follow: {
        ++hops;
        std::string target;
        try {
          target = link_text(folder, name.c_str(), status);
        } catch (const std::system_error& error) {
          throw FsError(place, error.code());
        }
        const fs::path text(target);
        if (text.is_absolute()) {
          ScopedHandle new_root(::open(text.root_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
          if (!new_root) throw FsError(text.root_path(), last_system_error());
          walk.restart(std::move(new_root), text.root_path());
        }
        walk.go_through(text.relative_path());
        break;
      }
    }
  }
  return walk.finish();
}

}  // namespace

TerminalFolder TerminalFolder::open(const fs::path& path, bool create, bool* created) {
  if (created != nullptr) *created = false;
  if (path.empty()) throw FsError(path, errno_code(ENOENT));
  const uid_t account = running_account();
  const bool checked = account == 0;
  if (!checked) {
    // Links are followed as the system follows them; only a missing folder needs the walk.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) return TerminalFolder(fd, path, account);
    if (!create || errno != ENOENT) throw FsError(path, last_system_error());
  }
  const fs::path absolute = path.is_absolute() ? path : fs::absolute(path);
  if (checked) {
    if (ScopedHandle fd = open_without_links(absolute)) return TerminalFolder(fd.release(), path, account);
  }
  return TerminalFolder(walk_to(absolute, create, checked, created).release(), path, account);
}

std::optional<TerminalFolder> TerminalFolder::open_if_there(const fs::path& path) {
  try {
    return open(path);
  } catch (const FsError& error) {
    if (error.code().category() == std::generic_category() && is_absent_error(error.code().value())) return std::nullopt;
    if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
      return std::nullopt;
    throw;
  }
}

TerminalFolder::~TerminalFolder() {
  if (handle_ >= 0) ::close(fd_of(handle_));
}

TerminalFolder::TerminalFolder(TerminalFolder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)), account_(other.account_) {}

TerminalFolder& TerminalFolder::operator=(TerminalFolder&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) ::close(fd_of(handle_));
    handle_ = std::exchange(other.handle_, -1);
    path_ = std::move(other.path_);
    account_ = other.account_;
  }
  return *this;
}

std::optional<TerminalFolder> TerminalFolder::child(const fs::path& name, bool create, bool* created) const {
  const int folder = fd_of(handle_);
  const fs::path shown = path_ / name;
  if (created != nullptr) *created = false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return TerminalFolder(fd, shown, account_);
    const int error = errno;
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) throw FsError(shown, last_system_error());
      if (!create) return std::nullopt;
      if (::mkdirat(folder, name.c_str(), 0777) == 0) {
        if (created != nullptr) *created = true;
      } else if (errno != EEXIST) {
        throw FsError(shown, last_system_error());
      }
      continue;  // made now (or by someone else meanwhile): open it
    }
    // A file where the folder belongs holds nothing to look at; it stops anything being made.
    if (!S_ISLNK(status.st_mode) && !S_ISDIR(status.st_mode) && !create) return std::nullopt;
    if (!S_ISLNK(status.st_mode)) throw FsError(shown, errno_code(S_ISDIR(status.st_mode) ? error : ENOTDIR));
    // A folder link: followed, unless an elevated run meets one another account made.
    if (running_elevated()) {
      struct stat parent {};
      if (::fstat(folder, &parent) != 0) throw FsError(path_, last_system_error());
      if (!trusted_owner(status) || !trusted_owner(parent)) throw foreign_link_refused(shown);
    }
    const int followed = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (followed < 0) throw FsError(shown, last_system_error());
    return TerminalFolder(followed, shown, account_);
  }
  throw FsError(shown, errno_code(ENOENT));
}

std::optional<TerminalFolder> TerminalFolder::descend_to_look(const fs::path& names) const {
#if defined(SYS_openat2)
  struct open_how how {};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  const long fd = ::syscall(SYS_openat2, fd_of(handle_), names.c_str(), &how, sizeof how);
  if (fd >= 0) return TerminalFolder(static_cast<int>(fd), path_ / names, account_);
  // Nothing there, or a file on the way (which child() also takes for nothing there).
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
#endif
  // A link on the way (ELOOP), or no openat2: the rules of child(), a name at a time.
  std::optional<TerminalFolder> folder;
  for (const fs::path& name : names) {
    folder = (folder ? *folder : *this).child(name, false);
    if (!folder) break;
  }
  return folder;
}

std::optional<TerminalFolder> TerminalFolder::child_to_make(const fs::path& name) const {
  std::optional<TerminalFolder> folder = child(name, false);
  if (!folder && examine(name).kind != FolderEntry::Kind::Absent) throw FsError(path_ / name, errno_code(ENOTDIR));
  return folder;
}

FileIdentity TerminalFolder::identity() const {
  Facts facts;
  if (!facts_of(fd_of(handle_), facts)) return {};
  return {facts.identity.file, 0, 0, 0, 0};
}

bool TerminalFolder::has_stable_ids() const {
#if defined(__linux__)
  // FAT and exFAT make their inode numbers up at each mount.
  constexpr long MSDOS_MAGIC = 0x4d44;
  constexpr long EXFAT_MAGIC = 0x2011BAB0;
  struct statfs info {};
  if (::fstatfs(fd_of(handle_), &info) != 0) return false;
  return static_cast<long>(info.f_type) != MSDOS_MAGIC && static_cast<long>(info.f_type) != EXFAT_MAGIC;
#else
  return true;
#endif
}

namespace {

// What is at `name` in `folder` (`flags`: AT_SYMLINK_NOFOLLOW for the name itself, 0 for
// what a link there leads to).
FolderEntry entry_at(int folder, const char* name, int flags, std::int64_t account) {
  Facts facts;
  if (!facts_at(folder, name, flags, facts)) {
    const bool absent = is_absent_error(errno);
    return entry_of_kind(absent ? FolderEntry::Kind::Absent : FolderEntry::Kind::Failed,
                         absent ? std::error_code() : last_system_error());
  }
  FolderEntry entry;
  entry.kind = S_ISREG(facts.mode)   ? FolderEntry::Kind::RegularFile
               : S_ISLNK(facts.mode) ? FolderEntry::Kind::Link
               : S_ISDIR(facts.mode) ? FolderEntry::Kind::Folder
                                     : FolderEntry::Kind::Other;
  entry.identity = facts.identity;
  entry.owned_by_us = facts.owner == (account >= 0 ? static_cast<uid_t>(account) : running_account());
  entry.owned_by_elevated = facts.owner == 0;
  entry.links = facts.links;
  return entry;
}

}  // namespace

FolderEntry TerminalFolder::examine(const fs::path& name) const {
  return entry_at(fd_of(handle_), name.c_str(), AT_SYMLINK_NOFOLLOW, account_);
}

FolderEntry TerminalFolder::look(const fs::path& name) const {
  const FolderEntry named = examine(name);
  if (named.kind != FolderEntry::Kind::Link) return named;
  if (running_elevated()) {
    struct stat holder {};
    struct stat link {};
    if (::fstat(fd_of(handle_), &holder) != 0 || ::fstatat(fd_of(handle_), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0)
      return entry_of_kind(FolderEntry::Kind::Failed, last_system_error());
    if (!trusted_owner(link) || !trusted_owner(holder)) return named;  // the link, not what it leads to
  }
  return entry_at(fd_of(handle_), name.c_str(), 0, account_);
}

std::vector<fs::path> TerminalFolder::list() const {
  // A descriptor of its own: reading the folder moves its position.
  const int fd = ::openat(fd_of(handle_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FsError(path_, last_system_error());
  DIR* stream = ::fdopendir(fd);
  if (stream == nullptr) {
    const std::error_code error = last_system_error();
    ::close(fd);
    throw FsError(path_, error);
  }
  std::vector<fs::path> names;
  errno = 0;
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  ::closedir(stream);
  if (error != 0) throw FsError(path_, errno_code(error));
  return names;
}

void TerminalFolder::rename(const fs::path& from, const fs::path& to) const {
  // renameat replaces a file or link at `to` without following it, and fails on a folder.
  if (::renameat(fd_of(handle_), from.c_str(), fd_of(handle_), to.c_str()) != 0)
    throw FsError(path_ / to, last_system_error());
}

void TerminalFolder::remove_file(const fs::path& name) const {
  // unlinkat without AT_REMOVEDIR removes a link itself and refuses a folder.
  if (::unlinkat(fd_of(handle_), name.c_str(), 0) != 0) throw FsError(path_ / name, last_system_error());
}

void TerminalFolder::remove_empty_folder(const fs::path& name) const noexcept {
  ::unlinkat(fd_of(handle_), name.c_str(), AT_REMOVEDIR);
}

namespace {

// Copies the open kit file `from` (status `status`, read from its start) into the new `copy`;
// `still_same`, when given, is asked after the content is in and may throw.
FileIdentity copy_into(int from, const struct stat& status, NewFile& copy, const fs::path& shown_as,
                       const CopyProgress& progress, bool durable_later, const std::function<void()>& still_same = {}) {
  if (::lseek(from, 0, SEEK_SET) != 0) throw FsError(shown_as, last_system_error());
  CopyCount count(progress);
  copy_content(from, copy.fd(), status.st_size, shown_as, count);
  count.finish();
  if (still_same) still_same();
  if (::fchmod(copy.fd(), status.st_mode & 07777) != 0) throw FsError(shown_as, last_system_error());
#if defined(__APPLE__)
  const struct timespec times[2] = {status.st_atimespec, status.st_mtimespec};
#else
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
#endif
  if (::futimens(copy.fd(), times) != 0) throw FsError(shown_as, last_system_error());
#if defined(__linux__)
  return copy.keep(shown_as, durable_later);  // syncfs makes every deferred copy durable at once
#else
  (void)durable_later;  // a folder's fsync does not reach its files' content here
  return copy.keep(shown_as);
#endif
}

}  // namespace

FileIdentity TerminalFolder::create_copy(const fs::path& name, const fs::path& source, const fs::path& shown_as,
                                         const CopyProgress& progress, bool durable_later) const {
  OpenSource from(source);
  NewFile copy(fd_of(handle_), name, shown_as);
  return copy_into(from.fd.get(), from.status, copy, shown_as, progress, durable_later);
}

FileIdentity TerminalFolder::create_copy(const fs::path& name, const OpenKitFile& source, const fs::path& shown_as,
                                         const CopyProgress& progress, bool durable_later) const {
  const int from = static_cast<int>(source.native_handle());
  struct stat status {};
  if (::fstat(from, &status) != 0) throw FsError(source.path(), last_system_error());
  NewFile copy(fd_of(handle_), name, shown_as);
  // Nothing stops a writer on POSIX: a file rewritten during the copy is told by its times.
  return copy_into(from, status, copy, shown_as, progress, durable_later, [&] {
    if (!source.unchanged()) throw KitFileRewritten(source.path());
  });
}

FileIdentity TerminalFolder::create_empty(const fs::path& name) const {
  NewFile placeholder(fd_of(handle_), name, path_ / name);
  // Nothing to make durable: a placeholder lost to a power cut is only a name not yet taken.
  return placeholder.keep(path_ / name, true);
}

void TerminalFolder::write_durably(const fs::path& name, const fs::path& temporary, std::string_view content) const {
  // 0600: the program's own files in a terminal are for the running account alone.
  const DurableWrite written = write_file_durably(handle_, name, temporary, content, 0600);
  if (written.error) throw FsError(path_ / name, written.error);  // the temporary name means nothing to the reader
}

SmallFile TerminalFolder::read_own_file(const fs::path& name, std::uintmax_t cap) const {
  const fs::path shown = path_ / name;
  // O_NOFOLLOW: a link is refused (ELOOP); O_NONBLOCK: a FIFO does not wait for a writer.
  ScopedHandle fd(::openat(fd_of(handle_), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ELOOP) return {std::nullopt, false, not_a_regular_file(shown)};
    return {std::nullopt, is_absent_error(errno), file_error_message(shown, last_system_error())};
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return {std::nullopt, false, file_error_message(shown, last_system_error())};
  if (!S_ISREG(status.st_mode)) return {std::nullopt, false, not_a_regular_file(shown)};
  if (!owned_by_us(status)) return {std::nullopt, false, not_this_accounts(shown)};
  if (static_cast<std::uintmax_t>(status.st_size) > cap) return {std::nullopt, false, larger_than(shown, cap)};
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
      if (bytes.size() > cap) return {std::nullopt, false, larger_than(shown, cap)};
    } else if (count == 0) {
      return {std::move(bytes), false, {}};
    } else if (errno != EINTR) {
      return {std::nullopt, false, file_error_message(shown, last_system_error())};
    }
  }
}

void TerminalFolder::sync() const {
  if (::fsync(fd_of(handle_)) != 0) throw FsError(path_, last_system_error());
}

void make_durable(const std::vector<const TerminalFolder*>& folders) {
#if defined(__linux__)
  // One syncfs per file system: the folders' names and every file written there at once.
  std::vector<dev_t> synced;
  for (const TerminalFolder* folder : folders) {
    struct stat status {};
    if (::fstat(fd_of(folder->native_handle()), &status) != 0) throw FsError(folder->path(), last_system_error());
    if (std::find(synced.begin(), synced.end(), status.st_dev) != synced.end()) continue;
    if (::syncfs(fd_of(folder->native_handle())) != 0) throw FsError(folder->path(), last_system_error());
    synced.push_back(status.st_dev);
  }
#else
  for (const TerminalFolder* folder : folders) folder->sync();
#endif
}

bool running_elevated() { return running_account() == 0; }

}  // namespace installer
