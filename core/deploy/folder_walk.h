#pragma once
// The walk an elevated run takes to a terminal data folder: from the root of the file
// system (the drive's root on Windows) one name at a time, each opened relative to the folder
// before it and never through a link by name. A link is followed only when the link and the
// folder holding it belong to the running account, root, Administrators or SYSTEM (or
// TrustedInstaller); its target is walked by the same rules, at most MAX_LINK_HOPS links in
// all. A run that is not elevated follows links as the system does.
//
// This header holds the decision at each name, the same on every platform, so that it can be
// tried on fixtures; deploy/terminal_folder_*.cpp do the walking.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace installer {

// The most links one walk follows (Linux's own limit for a path).
inline constexpr int MAX_LINK_HOPS = 40;

// What the walk finds at one name inside the folder it has reached.
struct WalkComponent {
  enum Kind {
    folder,  // a folder (on Windows also a reparse point that stands for no other name)
    link,    // a symbolic link; on Windows a junction or any name-surrogate reparse point
    absent,
    other,   // a file, a device: nothing a walk passes through
  } kind = absent;
  bool link_owner_trusted = false;    // link: owned by an account the walk trusts
  bool holder_owner_trusted = false;  // the folder holding the name: owned by such an account
};

enum class WalkStep {
  enter,           // open it and go on
  follow,          // read the link and walk its target
  refuse_link,     // a link an elevated run does not follow (foreign_link_refused)
  create,          // make the folder, then enter it
  absent,          // nothing there, nothing to make: the folder is not there
  not_a_folder,    // ENOTDIR
  too_many_links,  // ELOOP
};

// The step at `component` for a run that is `elevated` (links checked) or not, asked to
// `create` missing folders, having followed `hops_taken` links so far.
WalkStep walk_step(const WalkComponent& component, bool elevated, bool create, int hops_taken);

// Where a walk is: the folders from the root to the present one, open, with their paths for
// messages, and the names still to walk. `Handle` is the platform's ScopedHandle.
template <typename Handle>
class WalkPlace {
 public:
  WalkPlace(Handle root, const std::filesystem::path& path) {
    restart(std::move(root), path.root_path());
    go_through(path.relative_path());
  }

  // The next name to open inside folder(), "." and ".." taken care of (".." goes up from
  // where the walk is, a link's target included, never above the root); nothing at the end.
  std::optional<std::filesystem::path> next() {
    while (!ahead_.empty()) {
      std::filesystem::path name = std::move(ahead_.back());
      ahead_.pop_back();
      if (name.empty() || name == ".") continue;
      if (name != "..") return name;
      if (reached_.size() > 1) {
        reached_.pop_back();
        shown_.pop_back();
      }
    }
    return std::nullopt;
  }
  const Handle& folder() const { return reached_.back(); }
  // The path of `name` inside folder(), as the walk reached it.
  std::filesystem::path place_of(const std::filesystem::path& name) const { return shown_.back() / name; }

  // Goes into `folder`, opened at `name` inside folder().
  void enter(Handle folder, const std::filesystem::path& name) {
    shown_.push_back(place_of(name));
    reached_.push_back(std::move(folder));
  }
  // Walks `names` before the rest (a link's target, or a name made and to be opened again).
  void go_through(const std::filesystem::path& names) {
    std::vector<std::filesystem::path> parts(names.begin(), names.end());
    ahead_.insert(ahead_.end(), parts.rbegin(), parts.rend());
  }
  // Starts again at another root (an absolute link target), open as `root`.
  void restart(Handle root, const std::filesystem::path& root_path) {
    reached_.clear();
    shown_.clear();
    reached_.push_back(std::move(root));
    shown_.push_back(root_path);
  }
  // The folder the walk ended in.
  Handle finish() { return std::move(reached_.back()); }

 private:
  std::vector<Handle> reached_;
  std::vector<std::filesystem::path> shown_;
  std::vector<std::filesystem::path> ahead_;  // the next one last
};

// Windows: whether an owner (a SID in its text form, "S-1-5-18") is one the walk trusts: the
// token's user, the token's default owner (an elevated token's is Administrators), SYSTEM,
// Administrators, or TrustedInstaller (the owner of the system's own folders).
bool is_trusted_owner_sid(std::wstring_view owner, std::wstring_view token_user, std::wstring_view default_owner);

// Windows: the name a link's reparse data (a REPARSE_DATA_BUFFER) stands for, for the walk
// to go on by its own rules: for a junction or an absolute symbolic link a full path
// ("C:\x", "\\server\share\x"), for a relative symbolic link a path relative to the
// folder holding it. Nothing for any other reparse point, for data too short or out of its
// bounds, and for a target the walk cannot take name by name (a volume's GUID name).
std::optional<std::wstring> link_target(const std::byte* data, std::size_t size);

}  // namespace installer
