/*
 * Picks the message that explains a failed terminal from the exception's dynamic type and the
 * terminal's own data. The first match in failure_reason wins, so the specific cases stand before
 * the general message_of.
 */
#include "deploy/failure_reason.h"

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/terminal_lock.h"

namespace installer {

namespace {

constexpr MessageText RUN_AS_ADMINISTRATOR{
    "run_as_administrator",
    VORMALIN_TEXT("Message", "%1 Start Vormalin Manager with 'Run as administrator' to change this folder.")};
constexpr MessageText TERMINAL_BUSY{
    "terminal_busy", VORMALIN_TEXT("Message", "Busy: another copy of Vormalin Manager is working on this terminal: '%1'")};
// The text is %1 alone: wrapping a reason in it adds only the code.
constexpr MessageText INTERRUPTED_INSTALL{"interrupted_install", VORMALIN_TEXT("Message", "%1")};

}  // namespace

Message failure_reason(const TerminalInfo& terminal, const std::exception& failure) {
  if (dynamic_cast<const TerminalBusy*>(&failure)) return busy_reason(path_from_utf8(terminal.path));
  // Null for other exception types, so both tests below check it before use.
  const auto* fs_error = dynamic_cast<const FsError*>(&failure);
  // Access denied outside Program Files gets no administrator advice and falls through to the
  // later cases.
  if (terminal.below_program_files && fs_error && is_access_denied(fs_error->code()))
    return Message(RUN_AS_ADMINISTRATOR, {fs_error->message()});
  // A text put together without a code (a note appended to it) keeps its kind for scripts.
  if (fs_error && fs_error->message().code().empty()) return file_error_text(fs_error->code(), fs_error->message().english());
  return message_of(failure);
}

Message busy_reason(const std::filesystem::path& terminal_dir) {
  return Message(TERMINAL_BUSY, {Message::path(terminal_dir)});
}

Message interrupted_reason(std::string why) { return Message(INTERRUPTED_INSTALL, {Message::text(std::move(why))}); }

}  // namespace installer
