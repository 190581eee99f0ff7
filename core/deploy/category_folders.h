#pragma once
// The four category folders of a terminal, opened through the terminal folder's handle
// (MQL5, then Experts, Indicators, Scripts or Profiles and Templates), each step by the
// link rules of deploy/terminal_folder.h.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/file_lists.h"
#include "deploy/terminal_folder.h"

namespace installer {

// The folders of the path from the terminal data folder to a category folder, in order.
std::vector<std::filesystem::path> category_path(Category category);

// The path of folders from the terminal data folder as a journal keeps it: "MQL5/Profiles".
std::string relative_folder_text(const std::vector<std::filesystem::path>& parts);

// A folder made on the way, for an undo: its name inside `parent`.
struct CreatedFolder {
  const TerminalFolder* parent;
  std::filesystem::path name;
  TerminalFolder* opened = nullptr;  // the folder itself, open
  std::string relative;              // its path from the terminal data folder (relative_folder_text)
};

// Opens the category folders one at a time, keeping the folders on the way open for as long
// as it lives (so an undo can take away the folders it made).
class CategoryFolders {
 public:
  explicit CategoryFolders(const TerminalFolder& terminal) : terminal_(terminal) {}

  // The category folder, made with its missing parents when `create`; nothing when it (or a
  // folder on the way) is missing and `create` is false. Throws FsError and MessageError.
  const TerminalFolder* open(Category category, bool create);

  // The folders made by open, in the order made.
  const std::vector<CreatedFolder>& created() const { return created_; }
  // Removes the folders it made, deepest first, where they are still empty.
  void remove_created_if_empty() noexcept;

 private:
  const TerminalFolder& terminal_;
  std::deque<TerminalFolder> opened_;  // stable addresses
  std::vector<std::pair<std::vector<std::filesystem::path>, const TerminalFolder*>> by_path_;
  std::vector<CreatedFolder> created_;
};

}  // namespace installer
