#include "support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <random>
#include <system_error>

#include "base/text.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace installer::test {

namespace {

// The counter separates folders within one process; the random number and the clock keep test
// programs running side by side apart.
fs::path unique_folder() {
  static std::atomic<unsigned> counter{0};
  std::random_device seed;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return fs::temp_directory_path() /
         ("installer-test-" + std::to_string(seed()) + "-" + std::to_string(stamp) + "-" +
          std::to_string(counter++));
}

// Makes everything below `root` deletable again: write bits on POSIX, the read-only
// attribute on Windows.
void make_writable(const fs::path& root) {
  std::error_code ec;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_symlink(ec)) continue;
    clear_read_only_attribute(it->path());
    std::error_code ignored;
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
}

}  // namespace

TempDir::TempDir() : path_(unique_folder()) { fs::create_directories(path_); }

TempDir::~TempDir() {
  std::error_code ec;
  make_writable(path_);
  // The error code form keeps a failed deletion from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

std::string TempDir::text() const { return path_to_utf8(path_); }

}  // namespace installer::test
