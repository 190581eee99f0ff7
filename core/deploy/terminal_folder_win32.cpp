// The Windows half of deploy/terminal_folder.h: every name is opened relative to the
// folder's open handle (NtCreateFile with a root directory) and changed through a handle on
// the file itself (NtSetInformationFile), so a folder renamed, or swapped for a junction,
// after it was opened is never acted in by name. A name is opened with
// FILE_OPEN_REPARSE_POINT, so a link at it is renamed or removed as the link.
//
// Under Wine a Unix symbolic link is followed by every handle (FILE_OPEN_REPARSE_POINT
// changes nothing there) and a handle's delete or rename acts on the file it leads to; only
// the folder's listing shows a link to a folder as a reparse point. A name whose listing says
// link while the handle opened at it is a plain folder is therefore such a link: it is
// followed as a folder link, and never removed or renamed (that would remove or move the
// folder it leads to). A Unix link to a file cannot be told from the file under Wine.
#include "deploy/terminal_folder.h"

#include "deploy/terminal_folder_win32.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <utility>
#include <vector>

#include "base/durable_write.h"
#include "base/fs_error.h"
#include "deploy/busy_file.h"
#include "deploy/folder_walk.h"
#include "deploy/kit_file_reader.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

using nt::Handle;
using nt::HandleFacts;

// What a folder handle may do: list, pass through, be asked about, tell its owner.
constexpr ACCESS_MASK FOLDER_ACCESS = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | READ_CONTROL;

// The most the copy reads and writes at once.
constexpr DWORD COPY_CHUNK = 1024 * 1024;

HANDLE raw(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::error_code generic_error(std::errc code) { return std::make_error_code(code); }

// A failure whose cause is the system's last error.
std::error_code last_error() { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); }

// One name inside a folder: not empty, no root, no separator, not "." or "..".
bool is_single_name(const fs::path& name) {
  const std::wstring& text = name.native();
  if (text.empty() || text == L"." || text == L"..") return false;
  return text.find_first_of(L"\\/:") == std::wstring::npos;
}

// Under Wine: the name is a Unix symbolic link to a folder, which the handle opened at it
// already follows (see the top of this file).
bool is_followed_link(HANDLE folder, const std::wstring& name, const HandleFacts& opened) {
  return nt::is_plain_folder(opened) && (nt::listed_attributes(folder, name) & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Reparse points that are neither links nor files: a Unix socket or a WSL device or pipe.
bool is_special_file(const HandleFacts& facts) {
  if (!(facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  constexpr DWORD AF_UNIX_TAG = 0x80000023;
  constexpr DWORD LX_FIFO_TAG = 0x80000024;
  constexpr DWORD LX_CHR_TAG = 0x80000025;
  constexpr DWORD LX_BLK_TAG = 0x80000026;
  const DWORD tag = facts.reparse_tag;
  return tag == AF_UNIX_TAG || tag == LX_FIFO_TAG || tag == LX_CHR_TAG || tag == LX_BLK_TAG;
}

// The attributes a copy carries over from its source.
DWORD copied_attributes(DWORD source_attributes) {
  const DWORD kept = source_attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                          FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

// Runs `attempt` (giving an NTSTATUS) again while the file is busy, as retry_while_busy does
// for the Win32 calls. Gives the last status.
template <typename Attempt>
NTSTATUS retry_nt_while_busy(Attempt&& attempt) {
  NTSTATUS status = 0;
  retry_while_busy([&] {
    status = attempt();
    SetLastError(nt::win32_error_of(status));
    return status >= 0;
  });
  return status;
}

// Whether the owner of what `handle` (opened with READ_CONTROL) is open on is one an
// elevated run's walk trusts with a link (is_trusted_owner_sid, deploy/folder_walk.h).
bool owner_trusted(HANDLE handle) {
  const nt::OwnSidTexts& own = nt::own_sid_texts();
  return is_trusted_owner_sid(nt::owner_sid(handle), own.user, own.owner);
}

// An entry refused for what it is (a folder, a Wine link), not for a failed system call.
struct Refusal {
  std::error_code code;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Opening folders

namespace {

// A folder opened by path, links followed by the system. Throws FsError.
Handle open_by_path(const fs::path& path) {
  Handle opened(CreateFileW(path.c_str(), FOLDER_ACCESS, nt::SHARE_ALL, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened) throw FsError(path, last_error());
  HandleFacts facts;
  if (!nt::facts_of(opened.get(), facts)) throw FsError(path, last_error());
  if (!(facts.attributes & FILE_ATTRIBUTE_DIRECTORY)) throw FsError(path, generic_error(std::errc::not_a_directory));
  return opened;
}

std::error_code path_not_found() { return std::error_code(ERROR_PATH_NOT_FOUND, std::system_category()); }

// The walk of deploy/folder_walk.h from the root of `path` (full) to its last name, each
// name opened relative to the folder before it with FILE_OPEN_REPARSE_POINT. `checked`: a
// link is followed only when it and the folder holding it have owners the walk trusts (an
// elevated run); a junction's or symbolic link's target is then walked by the same rules.
// Missing folders are made when `create`. Throws FsError naming where it failed, and
// MessageError for a refused link.
Handle walk_to(const fs::path& path, bool create, bool checked, bool* created) {
  WalkPlace<Handle> walk(open_by_path(path.root_path()), path);
  int hops = 0;
  while (const std::optional<fs::path> next = walk.next()) {
    const fs::path& name = *next;
    const fs::path place = walk.place_of(name);
    if (!is_single_name(name)) throw FsError(place, generic_error(std::errc::invalid_argument));
    const HANDLE folder = walk.folder().get();
    Handle entry;
    ULONG_PTR outcome = 0;
    const NTSTATUS status = nt::open_relative(folder, name.native(),
                                              {.access = FOLDER_ACCESS,
                                               .disposition = static_cast<ULONG>(create ? FILE_OPEN_IF : FILE_OPEN),
                                               .options = FILE_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                                              entry, &outcome);
    WalkComponent component;
    HandleFacts facts;
    if (status >= 0 && outcome == FILE_CREATED) {
      if (created != nullptr) *created = true;
      component.kind = WalkComponent::folder;
    } else if (status == nt::NOT_A_DIRECTORY) {
      component.kind = WalkComponent::other;
    } else if (nt::is_absent(status)) {
      component.kind = WalkComponent::absent;
    } else if (status < 0) {
      throw FsError(place, nt::error_of(status));
    } else {
      if (!nt::facts_of(entry.get(), facts)) throw FsError(place, last_error());
      const bool wine_link = is_followed_link(folder, name.native(), facts);
      component.kind = nt::is_link(facts) || wine_link ? WalkComponent::link : WalkComponent::folder;
      if (component.kind == WalkComponent::link) {
        // Under Wine the handle is the folder the link leads to, whose owner stands for the link's.
        component.link_owner_trusted = owner_trusted(entry.get());
        component.holder_owner_trusted = owner_trusted(folder);
      }
    }
    // Opens the folder at the name through the system's own resolution (a reparse point
    // that stands for no other name, or a link whose target is no path of names).
    const auto through = [&] {
      Handle opened;
      const NTSTATUS result =
          nt::open_relative(folder, name.native(), {.access = FOLDER_ACCESS, .options = FILE_DIRECTORY_FILE}, opened);
      if (result < 0) throw FsError(place, nt::error_of(result));
      return opened;
    };
    switch (walk_step(component, checked, false, hops)) {
      case WalkStep::absent:
      case WalkStep::create:  // FILE_OPEN_IF made it already: absence here is a failure
      case WalkStep::not_a_folder: throw FsError(place, path_not_found());
      case WalkStep::too_many_links: throw FsError(place, std::error_code(ERROR_CANT_RESOLVE_FILENAME, std::system_category()));
      case WalkStep::refuse_link: throw foreign_link_refused(place);
      case WalkStep::enter:
        walk.enter((facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? through() : std::move(entry), name);
        break;
      case WalkStep::follow: {
        ++hops;
        if (!nt::is_link(facts)) {  // a Wine link: the handle already is its target
          walk.enter(std::move(entry), name);
          break;
        }
        const std::vector<std::byte> data = nt::reparse_data(entry.get());
        const std::optional<std::wstring> target = link_target(data.data(), data.size());
        if (!target) {  // the link and its holder are trusted: the system resolves it
          walk.enter(through(), name);
          break;
        }
        const fs::path text(*target);
        if (text.has_root_path()) walk.restart(open_by_path(text.root_path()), text.root_path());
        walk.go_through(text.relative_path());
        break;
      }
    }
  }
  return walk.finish();
}

}  // namespace

TerminalFolder TerminalFolder::open(const fs::path& path, bool create, bool* created) {
  if (created != nullptr) *created = false;
  if (path.empty()) throw FsError(path, path_not_found());
  const bool checked = running_elevated();
  if (!checked) {
    // Links on the way are followed as the system follows them; only a missing folder needs the walk.
    try {
      return TerminalFolder(reinterpret_cast<std::intptr_t>(open_by_path(path).release()), path);
    } catch (const FsError& error) {
      const auto code = static_cast<DWORD>(error.code().value());
      if (!create || error.code().category() != std::system_category() ||
          (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND))
        throw;
    }
  }
  const fs::path full = path.is_absolute() ? path : fs::absolute(path);
  return TerminalFolder(reinterpret_cast<std::intptr_t>(walk_to(full, create, checked, created).release()), path);
}

std::optional<TerminalFolder> TerminalFolder::open_if_there(const fs::path& path) {
  try {
    return open(path);
  } catch (const FsError& error) {
    const auto code = static_cast<DWORD>(error.code().value());
    if (error.code().category() == std::system_category() &&
        (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY))
      return std::nullopt;
    if (error.code() == std::errc::not_a_directory) return std::nullopt;
    throw;
  }
}

TerminalFolder::~TerminalFolder() {
  if (handle_ != -1) CloseHandle(raw(handle_));
}

TerminalFolder::TerminalFolder(TerminalFolder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

TerminalFolder& TerminalFolder::operator=(TerminalFolder&& other) noexcept {
  if (this != &other) {
    if (handle_ != -1) CloseHandle(raw(handle_));
    handle_ = std::exchange(other.handle_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

std::optional<TerminalFolder> TerminalFolder::child(const fs::path& name, bool create, bool* created) const {
  if (created != nullptr) *created = false;
  if (!is_single_name(name)) {
    // "MQL5/Profiles/Templates": one folder at a time, each under the same rules.
    if (name.empty() || name.has_root_path()) throw FsError(path_ / name, generic_error(std::errc::invalid_argument));
    std::optional<TerminalFolder> folder;
    for (const fs::path& part : name) {
      if (!is_single_name(part)) throw FsError(path_ / name, generic_error(std::errc::invalid_argument));
      bool made = false;
      folder = (folder ? *folder : *this).child(part, create, &made);
      if (!folder) return std::nullopt;
      if (made && created != nullptr) *created = true;
    }
    return folder;
  }

  const HANDLE parent = raw(handle_);
  const std::wstring& leaf = name.native();
  const fs::path shown = path_ / name;
  Handle entry;
  ULONG_PTR outcome = 0;
  const NTSTATUS status = nt::open_relative(parent, leaf,
                                            {.access = FOLDER_ACCESS,
                                             .disposition = static_cast<ULONG>(create ? FILE_OPEN_IF : FILE_OPEN),
                                             .options = FILE_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                                            entry, &outcome);
  if (!create && nt::is_absent(status)) return std::nullopt;
  if (status == nt::NOT_A_DIRECTORY) {
    // A file where the folder belongs holds nothing to look at; it stops anything being made
    // (reported as Windows reports a path through a file). A link to a file is no folder either.
    Handle file;
    HandleFacts facts;
    const bool link = nt::open_relative(parent, leaf, {.access = FILE_READ_ATTRIBUTES, .options = FILE_OPEN_REPARSE_POINT},
                                        file) >= 0 &&
                      nt::facts_of(file.get(), facts) && nt::is_link(facts);
    if (!create && !link) return std::nullopt;
    throw FsError(shown, std::error_code(ERROR_PATH_NOT_FOUND, std::system_category()));
  }
  if (status < 0) throw FsError(shown, nt::error_of(status));
  if (outcome == FILE_CREATED) {
    if (created != nullptr) *created = true;
    return TerminalFolder(reinterpret_cast<std::intptr_t>(entry.release()), shown);
  }
  HandleFacts facts;
  if (!nt::facts_of(entry.get(), facts)) throw FsError(shown, last_error());

  const bool wine_link = is_followed_link(parent, leaf, facts);
  if (nt::is_plain_folder(facts) && !wine_link)
    return TerminalFolder(reinterpret_cast<std::intptr_t>(entry.release()), shown);

  Handle pin;  // holds the link in place while it is followed
  if (nt::is_link(facts)) {
    // Open the link once more without delete sharing: until it is followed, nobody can
    // rename it, remove it or put another in its place. It must still be the link examined.
    const NTSTATUS pinned = nt::open_relative(parent, leaf,
                                              {.access = FOLDER_ACCESS,
                                               .share = FILE_SHARE_READ | FILE_SHARE_WRITE,
                                               .options = FILE_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                                              pin);
    if (pinned < 0) throw FsError(shown, nt::error_of(pinned));
    HandleFacts pinned_facts;
    if (!nt::facts_of(pin.get(), pinned_facts)) throw FsError(shown, last_error());
    if (!(pinned_facts.identity == facts.identity) || !nt::is_link(pinned_facts))
      throw FsError(shown, std::error_code(ERROR_CANT_ACCESS_FILE, std::system_category()));
  }
  if (nt::is_link(facts) || wine_link) {
    // An administrator's run goes through a link only when the link and the folder it sits
    // in are the account's own: a standard user can plant a junction below a portable
    // terminal folder of their own, which would steer the elevated writes anywhere. Under
    // Wine the handle is the folder the link leads to, whose owner stands for the link's.
    const HANDLE link = pin ? pin.get() : entry.get();
    if (running_elevated() && !(nt::owned_by_us(link) && nt::owned_by_us(parent)))
      throw foreign_link_refused(shown);
  }
  if (wine_link) return TerminalFolder(reinterpret_cast<std::intptr_t>(entry.release()), shown);

  // A link (or another reparse point on a folder, such as a cloud placeholder): the folder it
  // stands for, opened through it.
  Handle target;
  const NTSTATUS followed =
      nt::open_relative(parent, leaf, {.access = FOLDER_ACCESS, .options = FILE_DIRECTORY_FILE}, target);
  if (followed == nt::NOT_A_DIRECTORY) throw FsError(shown, std::error_code(ERROR_PATH_NOT_FOUND, std::system_category()));
  if (followed < 0) throw FsError(shown, nt::error_of(followed));
  return TerminalFolder(reinterpret_cast<std::intptr_t>(target.release()), shown);
}

std::optional<TerminalFolder> TerminalFolder::descend_to_look(const fs::path& names) const {
  return child(names, false);  // child() takes several names one at a time, each by its rules
}

std::optional<TerminalFolder> TerminalFolder::child_to_make(const fs::path& name) const {
  std::optional<TerminalFolder> folder = child(name, false);
  // child(name, true) reports a file in the way as Windows reports a path through a file.
  if (!folder && examine(name).kind != FolderEntry::Kind::Absent) throw FsError(path_ / name, path_not_found());
  return folder;
}

FileIdentity TerminalFolder::identity() const {
  HandleFacts facts;
  if (!nt::facts_of(raw(handle_), facts)) return {};
  return {facts.identity.file, facts.identity.file_high, 0, 0, 0};
}

bool TerminalFolder::has_stable_ids() const {
  wchar_t system[MAX_PATH + 1] = {};
  if (!GetVolumeInformationByHandleW(raw(handle_), nullptr, 0, nullptr, nullptr, nullptr, system, MAX_PATH + 1))
    return false;  // not known to keep them: recovery refuses rather than guesses
  std::wstring name(system);
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return !(name.starts_with(L"FAT") || name == L"EXFAT");
}

// ---------------------------------------------------------------------------------------
// Looking

namespace {

// Finds the folder that holds `name` ("a/b.ex5": the folder a) and gives it with the last
// name; names of one part stay in `folder`. Nothing when a folder on the way is absent.
struct Place {
  std::optional<TerminalFolder> holder;  // empty: `folder` itself
  std::wstring leaf;
};

Place place_of(const TerminalFolder& folder, const fs::path& name) {
  if (is_single_name(name)) return {std::nullopt, name.native()};
  const fs::path leaf = name.filename();
  if (!is_single_name(leaf) || !name.has_parent_path() || name.has_root_path())
    throw FsError(folder.path() / name, generic_error(std::errc::invalid_argument));
  std::optional<TerminalFolder> holder = folder.child(name.parent_path(), false);
  if (!holder) throw FsError(folder.path() / name, std::error_code(ERROR_PATH_NOT_FOUND, std::system_category()));
  return {std::move(holder), leaf.native()};
}


HANDLE holder_handle(const TerminalFolder& folder, const Place& place) {
  return nt::folder_handle(place.holder ? *place.holder : folder);
}

}  // namespace

FolderEntry TerminalFolder::examine(const fs::path& name) const {
  try {
    const Place place = place_of(*this, name);
    const HANDLE folder = holder_handle(*this, place);
    Handle entry;
    NTSTATUS status = nt::open_relative(
        folder, place.leaf, {.access = FILE_READ_ATTRIBUTES | READ_CONTROL, .options = FILE_OPEN_REPARSE_POINT}, entry);
    bool owner_readable = true;
    if (status == nt::ACCESS_DENIED) {
      owner_readable = false;  // its owner is kept from this account: not ours
      status = nt::open_relative(folder, place.leaf, {.access = FILE_READ_ATTRIBUTES, .options = FILE_OPEN_REPARSE_POINT},
                                 entry);
    }
    if (nt::is_absent(status)) return entry_of_kind(FolderEntry::Kind::Absent);
    if (status < 0) return entry_of_kind(FolderEntry::Kind::Failed, nt::error_of(status));
    HandleFacts facts;
    if (!nt::facts_of(entry.get(), facts)) return entry_of_kind(FolderEntry::Kind::Failed, last_error());
    FolderEntry found{FolderEntry::Kind::RegularFile, facts.identity, owner_readable && nt::owned_by_us(entry.get()),
                      owner_readable && nt::owned_by_elevated(entry.get()), facts.links, {}};
    if (nt::is_link(facts) || is_followed_link(folder, place.leaf, facts))
      found.kind = FolderEntry::Kind::Link;
    else if (facts.attributes & FILE_ATTRIBUTE_DIRECTORY)
      found.kind = FolderEntry::Kind::Folder;
    else if (is_special_file(facts) || GetFileType(entry.get()) != FILE_TYPE_DISK)
      found.kind = FolderEntry::Kind::Other;
    return found;
  } catch (const std::exception&) {
    return entry_of_kind(FolderEntry::Kind::Failed, generic_error(std::errc::invalid_argument));
  }
}

FolderEntry TerminalFolder::look(const fs::path& name) const {
  const FolderEntry named = examine(name);
  if (named.kind != FolderEntry::Kind::Link) return named;
  try {
    const Place place = place_of(*this, name);
    const HANDLE folder = holder_handle(*this, place);
    Handle link;
    if (nt::open_relative(folder, place.leaf, {.access = FILE_READ_ATTRIBUTES | READ_CONTROL, .options = FILE_OPEN_REPARSE_POINT},
                          link) < 0)
      return named;
    if (running_elevated() && !(owner_trusted(link.get()) && owner_trusted(folder)))
      return named;  // the link, not what it leads to
    Handle target;
    const NTSTATUS status = nt::open_relative(folder, place.leaf, {.access = FILE_READ_ATTRIBUTES}, target);
    if (nt::is_absent(status)) return entry_of_kind(FolderEntry::Kind::Absent);
    if (status < 0) return entry_of_kind(FolderEntry::Kind::Failed, nt::error_of(status));
    HandleFacts facts;
    if (!nt::facts_of(target.get(), facts)) return entry_of_kind(FolderEntry::Kind::Failed, last_error());
    FolderEntry entry = entry_of_kind(FolderEntry::Kind::RegularFile);
    entry.identity = facts.identity;
    if (facts.attributes & FILE_ATTRIBUTE_DIRECTORY) entry.kind = FolderEntry::Kind::Folder;
    else if (is_special_file(facts) || GetFileType(target.get()) != FILE_TYPE_DISK) entry.kind = FolderEntry::Kind::Other;
    return entry;
  } catch (const std::exception&) {
    return entry_of_kind(FolderEntry::Kind::Failed, generic_error(std::errc::invalid_argument));
  }
}

std::vector<fs::path> TerminalFolder::list() const {
  // A handle of its own, so every listing starts at the beginning.
  Handle listing;
  NTSTATUS status = nt::open_relative(raw(handle_), L"", {.access = FILE_LIST_DIRECTORY, .options = FILE_DIRECTORY_FILE},
                                      listing);
  if (status < 0) throw FsError(path_, nt::error_of(status));
  constexpr auto NAMES_INFORMATION = static_cast<FILE_INFORMATION_CLASS>(12);  // FileNamesInformation
  std::vector<fs::path> names;
  std::vector<std::byte> buffer(64 * 1024);
  for (bool restart = true;; restart = false) {
    IO_STATUS_BLOCK io{};
    status = nt::query_directory(listing.get(), io, buffer.data(), static_cast<ULONG>(buffer.size()),
                                 NAMES_INFORMATION, nullptr, restart);
    if (status >= 0 && io.Information == 0) return names;
    if (status == nt::NO_MORE_FILES) return names;
    if (status < 0) throw FsError(path_, nt::error_of(status));
    for (std::size_t offset = 0;;) {
      const auto* entry = reinterpret_cast<const FILE_NAMES_INFORMATION*>(buffer.data() + offset);
      const std::wstring_view found(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      if (found != L"." && found != L"..") names.emplace_back(std::wstring(found));
      if (entry->NextEntryOffset == 0) break;
      offset += entry->NextEntryOffset;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Changing

void TerminalFolder::rename(const fs::path& from, const fs::path& to) const {
  const fs::path shown = path_ / to;
  const Place source = place_of(*this, from);
  const Place target = place_of(*this, to);
  const HANDLE source_folder = holder_handle(*this, source);
  const HANDLE target_folder = holder_handle(*this, target);
  Refusal refusal;
  bool source_held = false;  // the file another program holds is `from` (else `to`)
  const NTSTATUS status = retry_nt_while_busy([&]() -> NTSTATUS {
    Handle entry;
    NTSTATUS opened = nt::open_relative(source_folder, source.leaf,
                                        {.access = DELETE | FILE_READ_ATTRIBUTES, .options = FILE_OPEN_REPARSE_POINT},
                                        entry);
    source_held = opened < 0;
    if (opened < 0) return opened;
    HandleFacts facts;
    if (!nt::facts_of(entry.get(), facts)) return nt::ACCESS_DENIED;
    if (nt::is_plain_folder(facts)) {
      // Never a folder; and a Wine link would move the folder it leads to.
      refusal.code = is_followed_link(source_folder, source.leaf, facts)
                         ? std::error_code(ERROR_CANT_ACCESS_FILE, std::system_category())
                         : generic_error(std::errc::is_a_directory);
      return 0;
    }
    NTSTATUS renamed = nt::rename_to(entry.get(), target_folder, target.leaf);
    if (renamed != nt::ACCESS_DENIED) return renamed;
    // Replacing is refused for a file another program holds (told as such, so it is waited
    // for and named), for a folder (a failure) and for a read-only file (the program's own
    // earlier copy keeps the kit's read-only attribute): that one loses it first.
    Handle in_the_way;
    const NTSTATUS looked = nt::open_relative(
        target_folder, target.leaf,
        {.access = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | READ_CONTROL, .options = FILE_OPEN_REPARSE_POINT},
        in_the_way);
    if (looked == nt::SHARING_VIOLATION) return looked;
    if (looked < 0) return renamed;
    HandleFacts there;
    if (!nt::facts_of(in_the_way.get(), there)) return renamed;
    if (nt::is_plain_folder(there)) {
      refusal.code = generic_error(std::errc::is_a_directory);
      return 0;
    }
    if (!(there.attributes & FILE_ATTRIBUTE_READONLY)) return renamed;
    if (!nt::clear_read_only(in_the_way.get(), there)) return renamed;
    renamed = nt::rename_to(entry.get(), target_folder, target.leaf);
    if (renamed < 0) nt::set_attributes(in_the_way.get(), there.attributes);
    return renamed;
  });
  if (refusal.code) throw FsError(shown, refusal.code);
  if (status >= 0) return;
  const std::error_code code = nt::error_of(status);
  // A busy file is named itself: setting an earlier copy aside fails at the earlier copy.
  if (is_busy_error(static_cast<DWORD>(code.value())))
    throw busy_file_error(source_held ? path_ / from : shown, code, {path_ / from, shown});
  throw FsError(shown, code);
}

void TerminalFolder::remove_file(const fs::path& name) const {
  const fs::path shown = path_ / name;
  const Place place = place_of(*this, name);
  const HANDLE folder = holder_handle(*this, place);
  Refusal refusal;
  const NTSTATUS status = retry_nt_while_busy([&]() -> NTSTATUS {
    Handle entry;
    const NTSTATUS opened =
        nt::open_relative(folder, place.leaf,
                          {.access = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | READ_CONTROL,
                           .options = FILE_OPEN_REPARSE_POINT},
                          entry);
    if (opened < 0) return opened;
    HandleFacts facts;
    if (!nt::facts_of(entry.get(), facts)) return nt::ACCESS_DENIED;
    if (nt::is_plain_folder(facts)) {
      // Never a folder; and deleting through a Wine link would delete what it leads to.
      refusal.code = is_followed_link(folder, place.leaf, facts)
                         ? std::error_code(ERROR_CANT_ACCESS_FILE, std::system_category())
                         : generic_error(std::errc::is_a_directory);
      return 0;
    }
    return nt::delete_on_close(entry.get(), facts);
  });
  if (refusal.code) throw FsError(shown, refusal.code);
  if (status >= 0) return;
  const std::error_code code = nt::error_of(status);
  if (is_busy_error(static_cast<DWORD>(code.value()))) throw busy_file_error(shown, code);
  throw FsError(shown, code);
}

void TerminalFolder::remove_empty_folder(const fs::path& name) const noexcept {
  try {
    const Place place = place_of(*this, name);
    const HANDLE folder = holder_handle(*this, place);
    Handle entry;
    if (nt::open_relative(folder, place.leaf,
                          {.access = DELETE | FILE_READ_ATTRIBUTES | READ_CONTROL,
                           .options = FILE_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                          entry) < 0)
      return;
    HandleFacts facts;
    if (!nt::facts_of(entry.get(), facts) || !nt::is_plain_folder(facts)) return;
    if (is_followed_link(folder, place.leaf, facts)) return;  // Wine would remove the folder it leads to
    nt::delete_on_close(entry.get(), facts);  // refused while the folder holds anything
  } catch (const std::exception&) {
  }
}

namespace {

// Copies the kit file `from` (facts `info`), read from its start by positioned reads, into
// the new file `name` of `folder`.
FileIdentity copy_into(HANDLE folder, const std::wstring& leaf, HANDLE from, const BY_HANDLE_FILE_INFORMATION& info,
                       const fs::path& source, const fs::path& shown_as, const CopyProgress& progress) {
  Handle to;
  NTSTATUS made = 0;
  retry_while_busy([&] {
    made = nt::create_exclusive(folder, leaf, to);
    // Only a name another program still holds, or is deleting, is worth waiting for.
    const bool held = made == nt::SHARING_VIOLATION || made == nt::DELETE_PENDING;
    SetLastError(held ? ERROR_SHARING_VIOLATION : ERROR_INVALID_FUNCTION);
    return made >= 0;
  });
  if (made < 0) throw FsError(shown_as, nt::error_of(made));
  try {
    std::vector<char> chunk(COPY_CHUNK);
    std::uint64_t copied = 0;
    for (;;) {
      DWORD count = 0;
      OVERLAPPED at{};
      at.Offset = static_cast<DWORD>(copied);
      at.OffsetHigh = static_cast<DWORD>(copied >> 32);
      if (!ReadFile(from, chunk.data(), COPY_CHUNK, &count, &at)) {
        if (GetLastError() == ERROR_HANDLE_EOF) break;
        throw FsError(source, last_error());
      }
      if (count == 0) break;
      if (const std::error_code error = nt::write_all(to.get(), chunk.data(), count)) throw FsError(shown_as, error);
      copied += count;
      if (progress) progress(copied);  // after each chunk; it may throw to stop the copy
    }
    // The kit's times and attributes in one call; then the copy is made durable once, here,
    // before anything is put in place.
    FILE_BASIC_INFO basic{};
    basic.LastAccessTime.LowPart = info.ftLastAccessTime.dwLowDateTime;
    basic.LastAccessTime.HighPart = static_cast<LONG>(info.ftLastAccessTime.dwHighDateTime);
    basic.LastWriteTime.LowPart = info.ftLastWriteTime.dwLowDateTime;
    basic.LastWriteTime.HighPart = static_cast<LONG>(info.ftLastWriteTime.dwHighDateTime);
    basic.FileAttributes = copied_attributes(info.dwFileAttributes);
    if (!SetFileInformationByHandle(to.get(), FileBasicInfo, &basic, sizeof basic)) throw FsError(shown_as, last_error());
    if (!FlushFileBuffers(to.get())) throw FsError(shown_as, last_error());
    HandleFacts facts;
    if (!nt::facts_of(to.get(), facts)) throw FsError(shown_as, last_error());
    return facts.identity;
  } catch (...) {
    nt::discard_created(to.get());
    throw;
  }
}

}  // namespace

FileIdentity TerminalFolder::create_copy(const fs::path& name, const fs::path& source, const fs::path& shown_as,
                                         const CopyProgress& progress, bool /*durable_later*/) const {
  const Place place = place_of(*this, name);
  const HANDLE folder = holder_handle(*this, place);

  // A folder under the kit file's name cannot be opened as a file (access denied, which would
  // be waited for as a busy file): told as what it is, at once.
  const DWORD source_attributes = GetFileAttributesW(source.c_str());
  if (source_attributes != INVALID_FILE_ATTRIBUTES && (source_attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw FsError(source, generic_error(std::errc::is_a_directory));
  // The kit file, waited for while a virus scanner or the indexer holds it.
  HANDLE opened_source = INVALID_HANDLE_VALUE;
  const DWORD source_error = retry_while_busy([&] {
    opened_source = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    return opened_source != INVALID_HANDLE_VALUE;
  });
  const std::error_code source_code(static_cast<int>(source_error), std::system_category());
  if (source_error != ERROR_SUCCESS && is_busy_error(source_error)) throw busy_file_error(source, source_code);
  if (source_error != ERROR_SUCCESS) throw FsError(source, source_code);
  const Handle from(opened_source);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(from.get(), &info)) throw FsError(source, last_error());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FsError(source, generic_error(std::errc::is_a_directory));
  if (GetFileType(from.get()) != FILE_TYPE_DISK) throw FsError(source, generic_error(std::errc::invalid_argument));

  return copy_into(folder, place.leaf, from.get(), info, source, shown_as, progress);
}

FileIdentity TerminalFolder::create_copy(const fs::path& name, const OpenKitFile& source, const fs::path& shown_as,
                                         const CopyProgress& progress, bool /*durable_later*/) const {
  const Place place = place_of(*this, name);
  // Opened shared for reading only: it cannot have changed since it was opened and hashed.
  const HANDLE from = reinterpret_cast<HANDLE>(source.native_handle());
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(from, &info)) throw FsError(source.path(), last_error());
  return copy_into(holder_handle(*this, place), place.leaf, from, info, source.path(), shown_as, progress);
}

FileIdentity TerminalFolder::create_empty(const fs::path& name) const {
  const Place place = place_of(*this, name);
  Handle created;
  const NTSTATUS status = nt::create_exclusive(holder_handle(*this, place), place.leaf, created);
  if (status < 0) throw FsError(path_ / name, nt::error_of(status));
  HandleFacts facts;
  if (!nt::facts_of(created.get(), facts)) {
    const std::error_code error = last_error();
    nt::discard_created(created.get());
    throw FsError(path_ / name, error);
  }
  return facts.identity;
}

void TerminalFolder::write_durably(const fs::path& name, const fs::path& temporary, std::string_view content) const {
  // The temporary file beside the one it becomes: the rename stays within one folder.
  const Place target = place_of(*this, name);
  const DurableWrite written = write_file_durably(reinterpret_cast<std::intptr_t>(holder_handle(*this, target)),
                                                  target.leaf, temporary.filename(), content, 0600);
  if (written.error) throw FsError(path_ / name, written.error);  // the temporary name means nothing to the reader
}

SmallFile TerminalFolder::read_own_file(const fs::path& name, std::uintmax_t cap) const {
  const fs::path shown = path_ / name;
  try {
    const Place place = place_of(*this, name);
    const HANDLE folder = holder_handle(*this, place);
    Handle file;
    const NTSTATUS status = nt::open_relative(
        folder, place.leaf,
        {.access = GENERIC_READ | READ_CONTROL, .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT}, file);
    if (status == nt::FILE_IS_A_DIRECTORY) return {std::nullopt, false, not_a_regular_file(shown)};
    if (status < 0) return {std::nullopt, nt::is_absent(status), file_error_message(shown, nt::error_of(status))};
    // Only a file on a disk: a pipe or a device could block a read for ever.
    HandleFacts facts;
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return {std::nullopt, false, not_a_regular_file(shown)};
    if (!nt::facts_of(file.get(), facts)) return {std::nullopt, false, file_error_message(shown, last_error())};
    if (facts.attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
      return {std::nullopt, false, not_a_regular_file(shown)};
    if (!nt::owned_by_us(file.get())) return {std::nullopt, false, not_this_accounts(shown)};
    if (facts.identity.size > cap) return {std::nullopt, false, larger_than(shown, cap)};
    std::string bytes;
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uintmax_t>(cap + 1, 64 * 1024)));
    for (;;) {
      DWORD count = 0;
      if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr))
        return {std::nullopt, false, file_error_message(shown, last_error())};
      if (count == 0) return {std::move(bytes), false, {}};
      bytes.append(buffer.data(), count);
      if (bytes.size() > cap) return {std::nullopt, false, larger_than(shown, cap)};
    }
  } catch (const MessageError& failure) {
    return {std::nullopt, false, failure.message()};
  }
}

void TerminalFolder::sync() const {
  if (const std::error_code error = nt::sync_folder(raw(handle_))) throw FsError(path_, error);
}

void make_durable(const std::vector<const TerminalFolder*>& folders) {
  for (const TerminalFolder* folder : folders) folder->sync();
}

bool running_elevated() {
  static const bool elevated = [] {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL asked = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    return asked && elevation.TokenIsElevated != 0;
  }();
  return elevated;
}

}  // namespace installer
