// The read buffers of a byte-for-byte comparison of two files.
#pragma once

#include <cstddef>
#include <memory>

namespace installer {

// The size of each of the two buffers: one read of each file per round.
inline constexpr std::size_t COMPARE_CHUNK = std::size_t{1} << 16;

struct CompareBuffers {
  char* left;
  char* right;
};

// The calling thread's two buffers of COMPARE_CHUNK bytes, made at its first comparison and
// kept for its next ones. Made on the heap rather than as thread_local arrays: those would sit
// in the static thread-local block of every thread of the program (the window's, Qt's own),
// zeroed, and so resident, at each thread's start, comparing or not.
inline CompareBuffers compare_buffers() {
  static thread_local std::unique_ptr<char[]> buffers;
  if (!buffers) buffers = std::make_unique_for_overwrite<char[]>(2 * COMPARE_CHUNK);
  return {buffers.get(), buffers.get() + COMPARE_CHUNK};
}

}  // namespace installer
