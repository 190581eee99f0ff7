// Windows: the executable is a GUI program, which starts without a console. For the command
// line it borrows the console of the program that started it (cmd, PowerShell) and writes
// there as wide text, so every name shows right whatever the console's code page; output
// redirected to a pipe or a file is written as the UTF-8 bytes themselves.

#include <windows.h>

#include <atomic>
#include <ostream>
#include <string>

#include "base/handle_output_win32.h"
#include "base/log_folder.h"
#include "base/program_dir.h"
#include "cli/console.h"
#include "cli/run_command.h"
#include "deploy/builtin_kit_keys.h"
#include "terminals/added_folders.h"

namespace installer {

namespace {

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
