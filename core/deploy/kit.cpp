#include "deploy/kit.h"

#include <map>
#include <utility>

#include "base/text.h"
#include "deploy/entries.h"

namespace fs = std::filesystem;

namespace installer {

fs::path Kit::target(const fs::path& terminal_dir, const KitFile& file) const {
  return category_folder(terminal_dir, file.category) / file.target_name;
}

Kit prepare_kit(const fs::path& program_dir, const FileLists& lists) {
  Kit kit;
  kit.program_dir = program_dir;
  std::map<std::pair<Category, std::string_view>, std::size_t> file_of_target;
  for (const Category category : ALL_CATEGORIES) {
    for (const std::string& entry : list_of(lists, category)) {
      if (is_blank(entry)) continue;
      if (!is_valid_entry(entry)) {
        kit.refused.push_back(entry);
        continue;
      }
      fs::path source = kit_file(program_dir, entry);
      // Follows links: a kit file is something to read, so a dangling link is as good as absent.
      const Examined examined = examine(source);
      if (examined.kind == Examined::Kind::Absent || examined.kind == Examined::Kind::Failed) kit.missing.push_back(entry);
      std::optional<FileStamp> stamp;
      if (examined.kind == Examined::Kind::RegularFile) stamp = examined.identity;

      const auto [place, added] = file_of_target.try_emplace({category, entry_file_name(entry)}, kit.files.size());
      if (added) {
        fs::path name = path_from_utf8(entry_file_name(entry));
        fs::path below = category_folder(fs::path(), category) / name;
        kit.files.push_back({category, {}, {}, std::move(name), {}, std::move(below)});
      }
      KitFile& file = kit.files[place->second];
      file.entry = entry;
      file.source = std::move(source);
      file.stamp = stamp;
    }
  }
  return kit;
}

}  // namespace installer
