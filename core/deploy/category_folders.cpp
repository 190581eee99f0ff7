#include "deploy/category_folders.h"

#include <algorithm>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

std::vector<fs::path> category_path(Category category) {
  switch (category) {
    case Category::Experts: return {"MQL5", "Experts"};
    case Category::Indicators: return {"MQL5", "Indicators"};
    case Category::Scripts: return {"MQL5", "Scripts"};
    case Category::Templates: return {"MQL5", "Profiles", "Templates"};
  }
  return {"MQL5"};
}

std::string relative_folder_text(const std::vector<fs::path>& parts) {
  std::string text;
  for (const fs::path& part : parts) text += (text.empty() ? "" : "/") + path_to_utf8(part);
  return text;
}

const TerminalFolder* CategoryFolders::open(Category category, bool create) {
  const TerminalFolder* folder = &terminal_;
  std::vector<fs::path> walked;
  for (const fs::path& name : category_path(category)) {
    walked.push_back(name);
    const auto known = std::find_if(by_path_.begin(), by_path_.end(), [&](const auto& entry) { return entry.first == walked; });
    if (known != by_path_.end()) {
      folder = known->second;
      continue;
    }
    bool made = false;
    std::optional<TerminalFolder> next = folder->child(name, create, &made);
    if (!next) return nullptr;
    TerminalFolder* opened = &opened_.emplace_back(std::move(*next));
    if (made) created_.push_back({folder, name, opened, relative_folder_text(walked)});
    folder = opened;
    by_path_.emplace_back(walked, folder);
  }
  return folder;
}

void CategoryFolders::remove_created_if_empty() noexcept {
  std::for_each(created_.rbegin(), created_.rend(), [&](const CreatedFolder& made) {
    // Windows removes a folder only once no handle is open on it (where it cannot delete the
    // POSIX way: FAT, Wine), and its parent only once it is gone: this one's own handle goes
    // first, and open() no longer hands it out.
    if (made.opened != nullptr) {
      const TerminalFolder closing = std::move(*made.opened);
      std::erase_if(by_path_, [&](const auto& entry) { return entry.second == made.opened; });
    }
    made.parent->remove_empty_folder(made.name);
  });
  created_.clear();
}

}  // namespace installer
