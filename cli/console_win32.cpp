// Windows: the executable is a GUI program, which starts without a console. For the command
// line it borrows the console of the program that started it (cmd, PowerShell) and writes
// there as wide text, so every name shows right whatever the console's code page; output
// redirected to a pipe or a file is written as the UTF-8 bytes themselves.

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "base/log_folder.h"
#include "base/program_dir.h"
#include "base/text.h"
#include "cli/console.h"
#include "cli/run_command.h"
#include "deploy/builtin_kit_keys.h"
#include "terminals/added_folders.h"

namespace installer {

namespace {

// One argument as UTF-8. Text with a lone surrogate has no UTF-8 form; it stands as U+FFFD,
// which names no option and no terminal, so the command line refuses it.
std::string utf8_argument(const wchar_t* wide) {
  try {
    return path_to_utf8(std::filesystem::path(wide));
  } catch (const std::exception&) {
    return "\xEF\xBF\xBD";
  }
}

// The length of the longest start of `bytes` that does not end inside a UTF-8 sequence, so
// a character is never split between two console writes.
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

// An output buffer that writes to a Windows handle: WriteConsoleW for a console, the bytes
// themselves for anything else; nothing when there is no handle.
class HandleBuffer : public std::streambuf {
 public:
  explicit HandleBuffer(HANDLE handle) : handle_(handle) {
    DWORD mode = 0;
    console_ = handle_ != nullptr && GetConsoleMode(handle_, &mode);
  }
  ~HandleBuffer() override { write_out(pending_.size()); }
  HandleBuffer(const HandleBuffer&) = delete;
  HandleBuffer& operator=(const HandleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    return count;
  }
  int sync() override {
    write_out(whole_characters(pending_));
    return 0;
  }

 private:
  void write_out(std::size_t count) {
    if (handle_ != nullptr && count > 0) {
      if (console_) write_console(std::string_view(pending_).substr(0, count));
      else write_bytes(std::string_view(pending_).substr(0, count));
    }
    pending_.erase(0, count);
  }

  void write_console(std::string_view utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    write_all(std::wstring_view(wide), [this](const wchar_t* text, DWORD count, DWORD* written) {
      return WriteConsoleW(handle_, text, count, written, nullptr);
    });
  }

  void write_bytes(std::string_view bytes) {
    write_all(bytes, [this](const char* text, DWORD count, DWORD* written) {
      return WriteFile(handle_, text, count, written, nullptr);
    });
  }

  // Hands `text` to `write` until all of it is taken; stops quietly when the handle refuses.
  template <typename Char, typename Write>
  static void write_all(std::basic_string_view<Char> text, Write write) {
    for (std::size_t done = 0; done < text.size();) {
      DWORD written = 0;
      if (!write(text.data() + done, static_cast<DWORD>(text.size() - done), &written) || written == 0) return;
      done += written;
    }
  }

  HANDLE handle_;
  bool console_ = false;
  std::string pending_;
};

std::atomic<bool> interrupted{false};

// The console's Ctrl+C and Ctrl+Break (on a thread of their own) set the flag once; the
// next one goes on to the default handler, which ends the process at once, as the
// install's journal allows.
BOOL WINAPI on_console_control(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  return interrupted.exchange(true) ? FALSE : TRUE;
}

const std::atomic<bool>* catch_interrupts() {
  SetConsoleCtrlHandler(on_console_control, TRUE);
  return &interrupted;
}

// A console, not a pipe or a file: the progress lines are for a person watching it.
bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

HANDLE usable(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

// The standard output and error of this run. Handles the program inherited (a redirection to
// a pipe or a file) are kept; where there is none, the parent's console is used, if any.
class ProcessOutput {
 public:
  ProcessOutput() : out_(usable(GetStdHandle(STD_OUTPUT_HANDLE))), err_(usable(GetStdHandle(STD_ERROR_HANDLE))) {
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (attached && (out_ == nullptr || err_ == nullptr)) {
      console_ = usable(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
      if (out_ == nullptr) out_ = console_;
      if (err_ == nullptr) err_ = console_;
    }
  }
  ~ProcessOutput() {
    if (console_ != nullptr) CloseHandle(console_);
  }
  ProcessOutput(const ProcessOutput&) = delete;
  ProcessOutput& operator=(const ProcessOutput&) = delete;

  HANDLE out() const { return out_; }
  HANDLE err() const { return err_; }

 private:
  HANDLE out_;
  HANDLE err_;
  HANDLE console_ = nullptr;
};

}  // namespace

bool slash_options() { return true; }

std::vector<std::string> program_arguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(utf8_argument(wide[i]));
  LocalFree(wide);
  return arguments;
}

int run_process_command_line(const std::vector<std::string>& arguments) {
  const ProcessOutput output;
  int status = EXIT_REFUSED;
  {
    HandleBuffer out_buffer(output.out());
    HandleBuffer err_buffer(output.err());
    std::ostream out(&out_buffer);
    std::ostream err(&err_buffer);
    const LogFolderVariables variables = LogFolderVariables::from_process();
    const CommandContext context{resolve_program_dir(),        ScanEnvironment::from_process(),
                                 user_log_file(variables),     added_folders_file(user_log_folder(variables)),
                                 catch_interrupts,             is_console(output.err()),
                                 builtin_kit_keys()};
    status = run_command_line(arguments, context, out, err);
  }  // the buffers write out what is left before the console goes
  return status;
}

}  // namespace installer
