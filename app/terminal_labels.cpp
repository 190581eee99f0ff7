#include "app/terminal_labels.h"

#include "app/translation.h"
#include "terminals/display_names.h"

namespace installer {

// A label is one unit inside right-to-left text: a twin's "Twin Broker MT5 (3F2A9C1E)" would
// otherwise have its short id moved before the name, the name's own isolate counting as a
// neutral there.
TerminalLabels::TerminalLabels(const std::vector<TerminalInfo>& listed) {
  const std::vector<Message> labels = distinguishing_names(listed);
  for (std::size_t i = 0; i < listed.size(); ++i) by_path_.emplace(listed[i].path, isolated_text(translated(labels[i])));
}

QString TerminalLabels::operator()(const TerminalInfo& terminal) const {
  if (const auto found = by_path_.find(terminal.path); found != by_path_.end()) return found->second;
  return isolated_text(translated(terminal_name_message(terminal)));
}

}  // namespace installer
