/*
 * Reads a file in 4096-byte chunks into one string, with the C runtime on Windows and with POSIX
 * calls elsewhere. Both readers send their failures through failed(), which leaves the bytes
 * unset, so an empty file (an empty string) stays distinct from an unreadable one.
 */
#include "base/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/fs_error.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace installer {

namespace {

// ENOTDIR counts as absent too: it arises when a parent in the path is a plain file.
WholeFile failed(const fs::path& path, int error_number) {
  const std::error_code code(error_number, std::generic_category());
  return {std::nullopt, error_number == ENOENT || error_number == ENOTDIR, describe(path, code)};
}

}  // namespace

bool exists_following_links_false_on_failure(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

#ifdef _WIN32

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

WholeFile read_whole_file_following_links(const fs::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(_wfopen(path.c_str(), L"rb"));
  if (!file) return failed(path, errno);
  std::string bytes;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
  if (std::ferror(file.get())) return failed(path, EIO);
  // release() gives up ownership first, so FileCloser does not close the file a second time.
  if (std::fclose(file.release()) != 0) return failed(path, errno);
  return {std::move(bytes), false, std::string()};
}

#else

WholeFile read_whole_file_following_links(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(path, errno);
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      // Saved before close(), which may overwrite errno.
      const int error_number = errno;  // a folder of that name, say
      ::close(fd);
      return failed(path, error_number);
    }
  }
  // A failed close discards the bytes even though they were all read.
  if (::close(fd) != 0) return failed(path, errno);
  return {std::move(bytes), false, std::string()};
}

#endif

}  // namespace installer
