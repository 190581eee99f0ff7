#pragma once
// The label the list shows for each terminal (terminals/display_names.h): twins carry what
// tells them apart, so the progress view and the result boxes name them as the list does.

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

class TerminalLabels {
 public:
  TerminalLabels() = default;
  // The labels of the terminals the list holds, worded in the window's language.
  explicit TerminalLabels(const std::vector<TerminalInfo>& listed);

  // The list's label of `terminal`; its own name (worded) when the list does not hold it.
  QString operator()(const TerminalInfo& terminal) const;

 private:
  std::map<std::string, QString> by_path_;
};

}  // namespace installer
