#pragma once
// Windows: UTF-8 text written to a handle so that every name shows right. A console is
// written as wide text (WriteConsoleW), whatever its code page; a pipe or a file gets the
// UTF-8 bytes themselves.

#include <windows.h>

#include <streambuf>
#include <string>
#include <string_view>

namespace installer {

// An output buffer for a std::ostream that writes to `handle`: WriteConsoleW for a console,
// the bytes themselves for anything else; nothing when the handle is null. A flush writes
// out whole characters only (a UTF-8 sequence is never split between two console writes);
// the rest goes when the buffer does.
class HandleBuffer : public std::streambuf {
 public:
  explicit HandleBuffer(HANDLE handle);
  ~HandleBuffer() override;
  HandleBuffer(const HandleBuffer&) = delete;
  HandleBuffer& operator=(const HandleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void write_out(std::size_t count);
  void write_console(std::string_view utf8);
  void write_bytes(std::string_view bytes);

  HANDLE handle_;
  bool console_ = false;
  std::string pending_;
};

}  // namespace installer
