// The POSIX half of deploy/terminal_folder.h: every call relative to an open folder
// descriptor (openat, renameat, unlinkat, fstatat), never through a path walked again.
#include "deploy/terminal_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/sendfile.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "base/fs_error.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::error_code errno_code(int value) { return std::error_code(value, std::generic_category()); }

bool is_absent_error(int code) { return code == ENOENT || code == ENOTDIR; }

// Closes its descriptor when it goes, unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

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
  Descriptor fd;
  struct stat status {};

  explicit OpenSource(const fs::path& source) : fd(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (fd.get() < 0) throw FsError(source, last_system_error());
    if (::fstat(fd.get(), &status) != 0) throw FsError(source, last_system_error());
    if (S_ISDIR(status.st_mode)) throw FsError(source, errno_code(EISDIR));
    if (!S_ISREG(status.st_mode)) throw FsError(source, errno_code(EINVAL));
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
  Descriptor fd_;
  bool kept_ = false;
};

void write_all(int fd, std::string_view content, const fs::path& shown_as) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno != EINTR) throw FsError(shown_as, last_system_error());
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool owned_by_us(const struct stat& status) { return status.st_uid == ::geteuid(); }

}  // namespace

TerminalFolder TerminalFolder::open(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FsError(path, last_system_error());
  return TerminalFolder(fd, path);
}

TerminalFolder::~TerminalFolder() {
  if (handle_ >= 0) ::close(fd_of(handle_));
}

TerminalFolder::TerminalFolder(TerminalFolder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

TerminalFolder& TerminalFolder::operator=(TerminalFolder&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) ::close(fd_of(handle_));
    handle_ = std::exchange(other.handle_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

std::optional<TerminalFolder> TerminalFolder::child(const fs::path& name, bool create, bool* created) const {
  const int folder = fd_of(handle_);
  const fs::path shown = path_ / name;
  if (created != nullptr) *created = false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return TerminalFolder(fd, shown);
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
      if (!owned_by_us(status) || !owned_by_us(parent)) throw foreign_link_refused(shown);
    }
    const int followed = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (followed < 0) throw FsError(shown, last_system_error());
    return TerminalFolder(followed, shown);
  }
  throw FsError(shown, errno_code(ENOENT));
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

FolderEntry TerminalFolder::examine(const fs::path& name) const {
  Facts facts;
  FolderEntry entry;
  if (!facts_at(fd_of(handle_), name.c_str(), AT_SYMLINK_NOFOLLOW, facts)) {
    entry.kind = is_absent_error(errno) ? FolderEntry::Kind::Absent : FolderEntry::Kind::Failed;
    return entry;
  }
  entry.kind = S_ISREG(facts.mode)   ? FolderEntry::Kind::RegularFile
               : S_ISLNK(facts.mode) ? FolderEntry::Kind::Link
               : S_ISDIR(facts.mode) ? FolderEntry::Kind::Folder
                                     : FolderEntry::Kind::Other;
  entry.identity = facts.identity;
  entry.owned_by_us = facts.owner == ::geteuid();
  entry.owned_by_elevated = facts.owner == 0;
  entry.links = facts.links;
  return entry;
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

FileIdentity TerminalFolder::create_copy(const fs::path& name, const fs::path& source, const fs::path& shown_as,
                                         const CopyProgress& progress, bool durable_later) const {
  OpenSource from(source);
  NewFile copy(fd_of(handle_), name, shown_as);
  CopyCount count(progress);
  copy_content(from.fd.get(), copy.fd(), from.status.st_size, shown_as, count);
  count.finish();
  if (::fchmod(copy.fd(), from.status.st_mode & 07777) != 0) throw FsError(shown_as, last_system_error());
#if defined(__APPLE__)
  const struct timespec times[2] = {from.status.st_atimespec, from.status.st_mtimespec};
#else
  const struct timespec times[2] = {from.status.st_atim, from.status.st_mtim};
#endif
  if (::futimens(copy.fd(), times) != 0) throw FsError(shown_as, last_system_error());
#if defined(__linux__)
  return copy.keep(shown_as, durable_later);  // syncfs makes every deferred copy durable at once
#else
  (void)durable_later;  // a folder's fsync does not reach its files' content here
  return copy.keep(shown_as);
#endif
}

FileIdentity TerminalFolder::create_empty(const fs::path& name) const {
  NewFile placeholder(fd_of(handle_), name, path_ / name);
  // Nothing to make durable: a placeholder lost to a power cut is only a name not yet taken.
  return placeholder.keep(path_ / name, true);
}

void TerminalFolder::write_durably(const fs::path& name, const fs::path& temporary, std::string_view content) const {
  const fs::path shown = path_ / name;
  NewFile file(fd_of(handle_), temporary, shown);
  write_all(file.fd(), content, shown);
  file.keep(shown);
  if (::renameat(fd_of(handle_), temporary.c_str(), fd_of(handle_), name.c_str()) != 0) {
    const std::error_code error = last_system_error();
    ::unlinkat(fd_of(handle_), temporary.c_str(), 0);
    throw FsError(shown, error);
  }
  sync();
}

SmallFile TerminalFolder::read_own_file(const fs::path& name, std::uintmax_t cap) const {
  const fs::path shown = path_ / name;
  // O_NOFOLLOW: a link is refused (ELOOP); O_NONBLOCK: a FIFO does not wait for a writer.
  Descriptor fd(::openat(fd_of(handle_), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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

bool running_elevated() { return ::geteuid() == 0; }

}  // namespace installer
