#include "base/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>

#include "base/fs_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace installer {

fs::path temporary_sibling(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
#ifdef _WIN32
  const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
  const auto process = static_cast<unsigned long>(getpid());  // read each time: tests fork
#endif
  constexpr std::size_t MAX_NAME_UNITS = 160;  // leaves room for the rest under the 255 limit
  auto name = target.filename().native();
  if (name.size() > MAX_NAME_UNITS) name.resize(MAX_NAME_UNITS);
  fs::path file_name(".");
  file_name += name;
  file_name += "." + std::to_string(process) + "." + std::to_string(counter.fetch_add(1)) + ".part";
  return target.parent_path() / file_name;
}

TemporaryName create_temporary_file(const fs::path& target,
                                    const std::function<std::error_code(const fs::path&)>& create) {
#ifdef _WIN32
  const auto name_taken = [](std::error_code error) { return error.value() == ERROR_FILE_EXISTS; };
#else
  const auto name_taken = [](std::error_code error) { return error.value() == EEXIST; };
#endif
  TemporaryName made;
  for (int attempt = 1; attempt <= TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    made.path = temporary_sibling(target);
    made.error = create(made.path);
    if (!made.error || !name_taken(made.error)) break;
  }
  return made;
}

namespace {

#ifdef _WIN32

void replace_file_contents_impl(const fs::path& target, std::string_view content) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
    throw FsError(target, std::error_code(ERROR_ACCESS_DENIED, std::system_category()));
  HANDLE file = INVALID_HANDLE_VALUE;
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? last_system_error() : std::error_code();
  });
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (made.error) throw FsError(target, made.error);
  const fs::path& temporary = made.path;
  std::error_code failure;
  std::size_t written = 0;
  while (!failure && written < content.size()) {
    DWORD chunk = 0;
    const auto request = static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1u << 30));
    if (!WriteFile(file, content.data() + written, request, &chunk, nullptr)) failure = last_system_error();
    written += chunk;
  }
  if (!failure && !FlushFileBuffers(file)) failure = last_system_error();
  if (!CloseHandle(file) && !failure) failure = last_system_error();
  if (!failure && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = last_system_error();
  if (failure) {
    DeleteFileW(temporary.c_str());
    throw FsError(target, failure);
  }
}

#else

void write_all(int fd, std::string_view content, const fs::path& target) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno != EINTR) throw FsError(target, last_system_error());
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

void replace_file_contents_impl(const fs::path& target, std::string_view content) {
  mode_t mode = 0644;
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) throw FsError(target, std::make_error_code(std::errc::is_a_directory));
    // A file without any write bit is read-only for everyone, root included.
    if (S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0)
      throw FsError(target, std::make_error_code(std::errc::permission_denied));
    if (S_ISREG(existing.st_mode)) mode = existing.st_mode & 07777;
  }
  TemporarySibling temporary(target);
  write_all(temporary.fd(), content, target);
  if (::fchmod(temporary.fd(), mode) != 0 || ::fsync(temporary.fd()) != 0) throw FsError(target, last_system_error());
  temporary.commit();
}

#endif

}  // namespace

#ifndef _WIN32

TemporarySibling::TemporarySibling(const fs::path& target) : target_(target) {
  const TemporaryName made = create_temporary_file(target, [&](const fs::path& name) {
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd_ < 0 ? last_system_error() : std::error_code();
  });
  // The failure concerns the target: the temporary name means nothing to the reader.
  if (made.error) throw FsError(target, made.error);
  path_ = made.path;
}

TemporarySibling::~TemporarySibling() {
  if (fd_ >= 0) ::close(fd_);
  if (!handed_over_) ::unlink(path_.c_str());
}

fs::path TemporarySibling::keep() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw FsError(target_, last_system_error());
  handed_over_ = true;
  return path_;
}

void TemporarySibling::commit() {
  keep();
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    const std::error_code error = last_system_error();
    ::unlink(path_.c_str());
    throw FsError(target_, error);
  }
}

#endif

void replace_file_contents(const fs::path& target, std::string_view content) {
  replace_file_contents_impl(target, content);
}

fs::path create_placeholder(const fs::path& target) {
#ifdef _WIN32
  const TemporaryName made = create_temporary_file(target, [](const fs::path& name) {
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return last_system_error();
    CloseHandle(file);
    return std::error_code();
  });
  if (made.error) throw FsError(target, made.error);
  return made.path;
#else
  return TemporarySibling(target).keep();
#endif
}

}  // namespace installer
