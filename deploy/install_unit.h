#pragma once
// One terminal's install as a unit: the terminal ends with the whole new kit or with its
// earlier files as they were.
//
// Every new copy is first staged beside its target under a temporary name. Only when all of
// them are staged are they put in place, one after the other; the earlier copy at each
// target is renamed aside rather than deleted, so that a failure at any point can still put
// it back. The earlier copies are deleted when the terminal is done.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace installer {

class InstallUnit {
 public:
  InstallUnit() = default;
  // Undoes whatever an unfinished unit did: removes the staged and placed copies, puts the
  // earlier copies back in reverse order (one target may be served twice) and removes the
  // folders it created, where they are still empty.
  ~InstallUnit();
  InstallUnit(const InstallUnit&) = delete;
  InstallUnit& operator=(const InstallUnit&) = delete;

  // Creates `folder` with its missing parents unless something is there already,
  // remembering each folder it makes. Throws FsError.
  void ensure_folder(const std::filesystem::path& folder);

  // Copies `source` to a temporary file beside `target` (see stage_copy). Throws FsError.
  void stage(const std::filesystem::path& source, const std::filesystem::path& target);

  // Puts every staged copy in place, in the order staged, setting the earlier file at each
  // target aside. A folder at a target is a failure. Throws FsError.
  void put_in_place();

  // Deletes the earlier copies set aside; the unit can no longer be undone.
  void finish();

 private:
  struct Staged {
    std::filesystem::path temporary;
    std::filesystem::path target;
  };
  struct Replacement {
    std::filesystem::path target;
    std::optional<std::filesystem::path> earlier;  // the earlier file's temporary name
    bool new_copy_in_place = false;
  };

  void undo() noexcept;

  std::vector<std::filesystem::path> created_folders_;  // in the order they were made
  std::vector<Staged> staged_;
  std::size_t placed_ = 0;  // staged copies moved onto their targets
  std::vector<Replacement> replacements_;
  bool finished_ = false;
};

}  // namespace installer
