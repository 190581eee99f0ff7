// What the two platform halves of deploy/terminal_lock.h share.
#include "deploy/terminal_lock.h"

#include "base/atomic_file.h"
#include "deploy/own_names.h"

namespace installer {

namespace {

constexpr MessageText TERMINAL_BUSY{
    "terminal_busy", VORMALIN_TEXT("Message", "Busy: another copy of Vormalin Manager is working on this terminal: '%1'")};
constexpr MessageText LOCK_FILE_REFUSED{
    "lock_file_refused", VORMALIN_TEXT("Message", "The lock file was not made by this program for this account: '%1'")};
constexpr MessageText LOCK_FILE_OF_OTHER_ACCOUNT{
    "lock_file_of_other_account",
    VORMALIN_TEXT("Message", "The lock file belongs to the account '%2', whose run here was interrupted: '%1'. Let that "
                             "account run Vormalin Manager once on this terminal to finish it.")};
constexpr MessageText LOCK_FILE_OF_ADMINISTRATOR{
    "lock_file_of_administrator",
    VORMALIN_TEXT("Message", "A run with administrator (or root) rights was interrupted here and left its lock file: "
                             "'%1'. Run Vormalin Manager once as administrator (or root) to finish it.")};

}  // namespace

Message terminal_busy_message(const std::filesystem::path& terminal_dir) {
  return Message(TERMINAL_BUSY, {Message::path(terminal_dir)});
}

TerminalBusy::TerminalBusy(const std::filesystem::path& terminal_dir) : MessageError(terminal_busy_message(terminal_dir)) {}

MessageError lock_file_refused(const std::filesystem::path& file) {
  return MessageError(Message(LOCK_FILE_REFUSED, {Message::path(file)}));
}

MessageError lock_file_of_other_account(const std::filesystem::path& file, const std::string& account) {
  return MessageError(Message(LOCK_FILE_OF_OTHER_ACCOUNT, {Message::path(file), Message::text(account)}));
}

MessageError lock_file_of_administrator(const std::filesystem::path& file) {
  return MessageError(Message(LOCK_FILE_OF_ADMINISTRATOR, {Message::path(file)}));
}

void foresee_lock(const TerminalFolder& terminal) {
  TerminalLock look(terminal);
  // One that vanished in between was made anew by the look, and goes again.
  if (!look.made_file()) look.keep_file();
}

TerminalLock::~TerminalLock() { let_go(); }

void TerminalLock::release() {
  let_go();
  // The removal (or the token kept for the next run) outlives a power cut once reported.
  terminal_.sync();
}

std::string lock_file_content(std::string_view token) {
  return std::string(token) + " " + std::to_string(current_process_id()) + "\n";
}

std::string token_in_lock_file(std::string_view content) {
  const std::string_view token = content.substr(0, content.find(' '));
  return is_run_token(token) ? std::string(token) : std::string();
}

}  // namespace installer
