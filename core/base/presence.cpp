#include "base/presence.h"

namespace installer {

bool exists_following_links_false_on_failure(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace installer
