#include <sys/stat.h>

#include <stdexcept>

#include "support/kit_tampering.h"

namespace installer::test {

std::vector<EndlessFile> endless_files() {
  return {
      {"a FIFO",
       [](const std::filesystem::path& at) {
         if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + at.string());
       }},
      {"a link to /dev/zero", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
  };
}

}  // namespace installer::test
