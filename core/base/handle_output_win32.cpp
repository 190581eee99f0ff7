#include "base/handle_output_win32.h"

namespace installer {

namespace {

// The length of the longest start of `bytes` that does not end inside a UTF-8 sequence.
std::size_t whole_characters(std::string_view bytes) {
  std::size_t start = bytes.size();
  for (int back = 0; back < 4 && start > 0; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[start - 1]);
    if ((byte & 0xC0) != 0x80) {  // the lead byte of the last sequence (or a single byte)
      const std::size_t lead = start - 1;
      const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return bytes.size() - lead >= needed ? bytes.size() : lead;
    }
    --start;
  }
  return bytes.size();  // not UTF-8 at the end: pass the bytes on as they are
}

// Hands `text` to `write` until all of it is taken; stops quietly when the handle refuses.
template <typename Char, typename Write>
void write_all(std::basic_string_view<Char> text, Write write) {
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    if (!write(text.data() + done, static_cast<DWORD>(text.size() - done), &written) || written == 0) return;
    done += written;
  }
}

}  // namespace

HandleBuffer::HandleBuffer(HANDLE handle) : handle_(handle) {
  DWORD mode = 0;
  console_ = handle_ != nullptr && GetConsoleMode(handle_, &mode);
}

HandleBuffer::~HandleBuffer() { write_out(pending_.size()); }

HandleBuffer::int_type HandleBuffer::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) pending_.push_back(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize HandleBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  return count;
}

int HandleBuffer::sync() {
  write_out(whole_characters(pending_));
  return 0;
}

void HandleBuffer::write_out(std::size_t count) {
  if (handle_ != nullptr && count > 0) {
    if (console_) write_console(std::string_view(pending_).substr(0, count));
    else write_bytes(std::string_view(pending_).substr(0, count));
  }
  pending_.erase(0, count);
}

void HandleBuffer::write_console(std::string_view utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  write_all(std::wstring_view(wide), [this](const wchar_t* text, DWORD count, DWORD* written) {
    return WriteConsoleW(handle_, text, count, written, nullptr);
  });
}

void HandleBuffer::write_bytes(std::string_view bytes) {
  write_all(bytes, [this](const char* text, DWORD count, DWORD* written) {
    return WriteFile(handle_, text, count, written, nullptr);
  });
}

}  // namespace installer
