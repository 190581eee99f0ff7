/*
 * Builds the reason text for a failure at a terminal: the exception's own words, plus the
 * administrator hint when access was denied below Program Files.
 */
#include "deploy/rights_hint.h"

#include <system_error>

#include "base/fs_error.h"

namespace installer {

namespace {

bool is_access_denied(std::error_code code) {
#ifdef _WIN32
  constexpr int ERROR_ACCESS_DENIED_CODE = 5;  // winerror.h's ERROR_ACCESS_DENIED
  // The category is checked too, because 5 in the generic category is EIO, not a denied access.
  if (code.category() == std::system_category() && code.value() == ERROR_ACCESS_DENIED_CODE) return true;
#endif
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

}  // namespace

std::string failure_reason(const TerminalInfo& terminal, const std::exception& failure) {
  std::string reason = failure.what();
  // Null for an exception that is no FsError, which then keeps its plain text.
  const auto* fs_error = dynamic_cast<const FsError*>(&failure);
  if (terminal.below_program_files && fs_error && is_access_denied(fs_error->code()))
    reason += std::string(" ") + RUN_AS_ADMINISTRATOR_HINT;
  return reason;
}

}  // namespace installer
