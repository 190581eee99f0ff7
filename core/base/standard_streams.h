#pragma once
// The standard output and error of a console program, taking UTF-8 text.

#include <memory>
#include <ostream>

namespace installer {

// The process's standard output and error for as long as the object lives. POSIX: std::cout
// and std::cerr, which carry UTF-8 bytes as they are. Windows: the standard handles, a
// console written as wide text and a pipe or a file as the UTF-8 bytes (base/
// handle_output_win32.h); what is left is written out when the object goes.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  std::ostream& out();
  std::ostream& err();

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace installer
