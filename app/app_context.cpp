/*
 * Sends each diagnostic line to the context's stream and log file, skipping whichever is unset.
 */
#include "app/app_context.h"

#include "base/log_file.h"

namespace installer {

void write_diagnostic(const AppContext& context, const std::string& line) {
  if (context.diagnostics != nullptr) *context.diagnostics << line << std::endl;
  if (!context.log_file.empty()) append_log_line(context.log_file, line);
}

}  // namespace installer
