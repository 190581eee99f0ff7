#pragma once
// The POSIX half of base/scoped_handle.h: a file descriptor.

#include <unistd.h>

#include "base/scoped_handle.h"

namespace installer {

struct DescriptorTraits {
  using Native = int;
  static constexpr int none() { return -1; }
  static bool is_open(int fd) { return fd >= 0; }
  static void close(int fd) { ::close(fd); }
};

using ScopedHandle = Scoped<DescriptorTraits>;

}  // namespace installer
