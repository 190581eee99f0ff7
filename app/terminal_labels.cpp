#include "app/terminal_labels.h"

#include "app/translation.h"
#include "terminals/display_names.h"

namespace installer {

TerminalLabels::TerminalLabels(const std::vector<TerminalInfo>& listed) {
  const std::vector<Message> labels = distinguishing_names(listed);
  for (std::size_t i = 0; i < listed.size(); ++i) by_path_.emplace(listed[i].path, translated(labels[i]));
}

QString TerminalLabels::operator()(const TerminalInfo& terminal) const {
  if (const auto found = by_path_.find(terminal.path); found != by_path_.end()) return found->second;
  return translated(terminal_name_message(terminal));
}

}  // namespace installer
