#include "deploy/command_checks.h"

namespace installer {

namespace {

constexpr MessageText INVALID_FILE_NAMES{"invalid_file_names", VORMALIN_TEXT("Message", "Invalid File Names")};
constexpr MessageText MISSING_FILES{"missing_files", VORMALIN_TEXT("Message", "Missing Files")};
constexpr MessageText REFUSED_ENTRIES{
    "refused_entries", VORMALIN_TEXT("Message", "These entries are not file names inside the program folder:\n%1")};
// The folder comes last: users who put the program away from the kit see where it looked.
constexpr MessageText FILES_NOT_FOUND{"files_not_found",
                                      VORMALIN_TEXT("Message", "Files not found:\n%1\nLooked in: %2")};
constexpr MessageText REFUSED_WARNING{"refused_entries_warning",
                                      VORMALIN_TEXT("Message", "%1\nINSTALL FILES will refuse them.")};
constexpr MessageText MISSING_WARNING{"files_not_found_warning",
                                      VORMALIN_TEXT("Message", "%1\nINSTALL FILES needs them in that folder.")};
constexpr MessageText TWO_PARAGRAPHS{"paragraphs", VORMALIN_TEXT("Message", "%1\n\n%2")};

Message refused_text(const Kit& kit) { return Message(REFUSED_ENTRIES, {joined_list(kit.refused)}); }

Message missing_text(const Kit& kit) {
  return Message(FILES_NOT_FOUND, {joined_list(kit.missing), Message::path(kit.program_dir)});
}

}  // namespace

std::optional<Refusal> refusal_before(DeployCommand command, const Kit& kit) {
  if (!kit.refused.empty()) return Refusal{Message(INVALID_FILE_NAMES), refused_text(kit), "refused_entries"};
  if (command == DeployCommand::Install && !kit.missing.empty())
    return Refusal{Message(MISSING_FILES), missing_text(kit), "missing_files"};
  return std::nullopt;
}

std::optional<Message> install_warnings(const Kit& kit) {
  std::optional<Message> refused;
  std::optional<Message> missing;
  if (!kit.refused.empty()) refused = Message(REFUSED_WARNING, {refused_text(kit)});
  if (!kit.missing.empty()) missing = Message(MISSING_WARNING, {missing_text(kit)});
  if (refused && missing) return Message(TWO_PARAGRAPHS, {*refused, *missing});
  return refused ? refused : missing;
}

}  // namespace installer
