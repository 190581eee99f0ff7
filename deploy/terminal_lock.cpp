// What the two platform halves of deploy/terminal_lock.h share.
#include "deploy/terminal_lock.h"

#include "base/atomic_file.h"
#include "deploy/own_names.h"

namespace installer {

namespace {

constexpr MessageText TERMINAL_BUSY{
    "busy", VORMALIN_TEXT("Message", "Busy: another copy of Vormalin Manager is working on this terminal: '%1'")};

}  // namespace

Message terminal_busy_message(const std::filesystem::path& terminal_dir) {
  return Message(TERMINAL_BUSY, {Message::path(terminal_dir)});
}

// Both platform constructors pass the terminal folder, not the lock file's path, since the text
// names the terminal.
TerminalBusy::TerminalBusy(const std::filesystem::path& terminal_dir) : MessageError(terminal_busy_message(terminal_dir)) {}

// The token must hold no space: token_in_lock_file cuts at the first one and drops the process id.
std::string lock_file_content(std::string_view token) {
  return std::string(token) + " " + std::to_string(current_process_id()) + "\n";
}

// Without a space, find gives npos and the whole content is checked as a token, so a half-written
// file counts only if is_run_token accepts it.
std::string token_in_lock_file(std::string_view content) {
  const std::string_view token = content.substr(0, content.find(' '));
  return is_run_token(token) ? std::string(token) : std::string();
}

}  // namespace installer
