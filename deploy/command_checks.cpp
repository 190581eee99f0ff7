#include "deploy/command_checks.h"

#include <vector>

#include "base/text.h"

namespace installer {

namespace {

std::string comma_separated(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
  }
  return text;
}

std::string refused_text(const Kit& kit) {
  return "These entries are not file names inside the program folder:\n" + comma_separated(kit.refused);
}

// The folder comes last: users who put the program away from the kit see where it looked.
std::string missing_text(const Kit& kit) {
  return "Files not found:\n" + comma_separated(kit.missing) + "\nLooked in: " + path_to_utf8(kit.program_dir);
}

}  // namespace

std::optional<Refusal> refusal_before(DeployCommand command, const Kit& kit) {
  if (!kit.refused.empty()) return Refusal{"Invalid File Names", refused_text(kit), "refused_entries"};
  if (command == DeployCommand::Install && !kit.missing.empty()) return Refusal{"Missing Files", missing_text(kit), "missing_files"};
  return std::nullopt;
}

std::string install_warnings(const Kit& kit) {
  std::string text;
  if (!kit.refused.empty()) text += refused_text(kit) + "\nINSTALL FILES will refuse them.";
  if (!kit.missing.empty()) {
    if (!text.empty()) text += "\n\n";
    text += missing_text(kit) + "\nINSTALL FILES needs them in that folder.";
  }
  return text;
}

}  // namespace installer
