#include "deploy/failure_reason.h"

#include "base/fs_error.h"

namespace installer {

namespace {

constexpr MessageText RUN_AS_ADMINISTRATOR{
    "run_as_administrator",
    VORMALIN_TEXT("Message", "%1 Start Vormalin Manager with 'Run as administrator' to change this folder.")};

}  // namespace

Message failure_reason(const TerminalInfo& terminal, const std::exception& failure) {
  const auto* fs_error = dynamic_cast<const FsError*>(&failure);
  if (terminal.below_program_files && fs_error && is_access_denied(fs_error->code()))
    return Message(RUN_AS_ADMINISTRATOR, {fs_error->message()});
  return message_of(failure);
}

}  // namespace installer
