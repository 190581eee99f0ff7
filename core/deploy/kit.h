#pragma once
// The kit: what the lists name, judged and looked up in the program folder once, so that the
// checks before a command, every terminal's install, uninstall and status all work from the
// same facts.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/file_lists.h"
#include "deploy/file_stamp.h"

namespace installer {

// One file the kit puts into a terminal. Entries that land on the same target (a name listed
// twice, or two sub-folders with one last component) are one file, taken from the last of
// them: the copy an install leaves there.
struct KitFile {
  Category category = Category::Experts;
  std::string entry;                  // the last entry landing here, as written
  std::filesystem::path source;       // its kit file in the program folder
  std::filesystem::path target_name;  // the entry's last component, below the category folder
  // The source's size and time; nothing when it is missing or not a regular file.
  std::optional<FileStamp> stamp;
  // The target below a terminal data folder ("MQL5/Experts/Alpha.ex5"), made once for the
  // statuses of every terminal.
  std::filesystem::path below_data_folder;
};

struct Kit {
  std::filesystem::path program_dir;
  // Non-blank entries that are not file names inside the program folder (is_valid_entry),
  // as written, in category order then list order. Nothing may be installed while any is.
  std::vector<std::string> refused;
  // The other non-blank entries whose kit file is absent (or cannot be examined), as written,
  // in category order then list order; an entry listed twice is named twice.
  std::vector<std::string> missing;
  // One per copy target, in category order, then in the order the targets first appear.
  std::vector<KitFile> files;

  // Where `file` lands in a terminal data folder.
  std::filesystem::path target(const std::filesystem::path& terminal_dir, const KitFile& file) const;
};

// Reads the lists once: judges every entry and examines every kit file (one stat each).
// Never throws for the file system's sake.
Kit prepare_kit(const std::filesystem::path& program_dir, const FileLists& lists);

}  // namespace installer
