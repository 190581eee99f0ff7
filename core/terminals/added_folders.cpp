#include "terminals/added_folders.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <optional>
#include <system_error>

#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/fs_error.h"
#include "base/small_file.h"
#include "base/text.h"
#include "terminals/folder_identity.h"
#include "terminals/origin_text.h"
#include "terminals/portable_scan.h"
#include "terminals/root_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText NOT_FOUND{"folder_not_found", VORMALIN_TEXT("Message", "Not found")};
constexpr MessageText UNREADABLE{"remembered_folders_unreadable",
                                 VORMALIN_TEXT("Message", "The remembered folders could not be read: %1")};
constexpr MessageText SET_ASIDE{"remembered_folders_set_aside",
                                VORMALIN_TEXT("Message", "The remembered folders file was damaged; it was set aside as "
                                                         "'%1' and the added folders start empty.")};
constexpr MessageText NOT_SET_ASIDE{
    "remembered_folders_not_set_aside",
    VORMALIN_TEXT("Message", "The remembered folders file is damaged and could not be set aside: %1")};
constexpr MessageText ENTRY_LEFT_OUT{"added_folder_left_out",
                                     VORMALIN_TEXT("Message", "Entry %1 of '%2' was left out: %3")};
constexpr MessageText NOT_A_TEXT{"added_folder_not_a_text", VORMALIN_TEXT("Message", "it is not a text")};
constexpr MessageText EMPTY{"added_folder_empty", VORMALIN_TEXT("Message", "it is empty")};
constexpr MessageText NOT_A_FULL_PATH{"added_folder_not_a_full_path",
                                      VORMALIN_TEXT("Message", "'%1' is not a full path")};

// Why an entry cannot be used, or nothing when it can. A relative path would be taken
// against whatever folder the program happens to be started in.
std::optional<Message> entry_problem(const nlohmann::json& entry) {
  if (!entry.is_string()) return Message(NOT_A_TEXT);
  const std::string& text = entry.get_ref<const std::string&>();
  if (text.empty()) return Message(EMPTY);
  try {
    if (!path_from_utf8(text).is_absolute()) return Message(NOT_A_FULL_PATH, {Message::text(text)});
  } catch (const std::exception&) {
    return Message(NOT_A_FULL_PATH, {Message::text(text)});  // not even a path
  }
  return std::nullopt;
}

// The usable folders of a well-formed file, each unusable entry reported on its own; nothing
// when the file is no {"folders": [...]} object.
std::optional<RememberedFolders> parse_folders(const std::string& bytes, const fs::path& file) {
  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  const auto folders = document.find("folders");
  if (folders == document.end() || !folders->is_array()) return std::nullopt;
  RememberedFolders result;
  for (std::size_t i = 0; i < folders->size(); ++i) {
    const nlohmann::json& entry = (*folders)[i];
    if (const std::optional<Message> problem = entry_problem(entry)) {
      result.problems.emplace_back(ENTRY_LEFT_OUT, std::vector<Message>{Message::number(static_cast<std::intmax_t>(i + 1)),
                                                                        Message::path(file), *problem});
      continue;
    }
    result.folders.push_back(entry.get<std::string>());
  }
  return result;
}

// Renames the damaged file to a free "<name>.damaged[.N]" beside it; the new name, or what
// went wrong.
std::pair<fs::path, std::optional<Message>> set_aside(const fs::path& file) {
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path aside = file;
    aside += attempt == 0 ? ".damaged" : ".damaged." + std::to_string(attempt);
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(file, aside, error);
    if (error) return {fs::path(), file_error_message(file, error)};
    return {aside, std::nullopt};
  }
  return {fs::path(), file_error_message(file, std::make_error_code(std::errc::file_exists))};
}

fs::path lock_file_of(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

// Under the lock: what the file holds now, `apply` to its folders, and the result written
// when `apply` changed anything.
template <typename Apply>
FolderListChange change_folders(const fs::path& file, Apply apply) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  throw_if_failed(file.parent_path(), error);
  const FileLock lock(lock_file_of(file));
  RememberedFolders now = load_remembered_folders(file);
  if (!now.may_write) throw MessageError(now.problems.empty() ? Message() : now.problems.back());
  FolderListChange change{apply(now.folders), std::move(now.folders), std::move(now.problems)};
  // A file that lost unusable entries, or was set aside, is written even without a change of
  // its own: what it holds then matches what the list shows.
  if (change.changed || !change.problems.empty()) save_remembered_folders(file, change.folders);
  return change;
}

}  // namespace

Message not_found_status() { return Message(NOT_FOUND); }

RememberedFolders load_remembered_folders(const fs::path& file) {
  if (file.empty()) return {};
  const SmallFile read = read_small_file(file, ADDED_FOLDERS_FILE_CAP);
  if (read.absent) return {};
  if (!read.bytes) return {{}, {Message(UNREADABLE, {read.error})}, false};
  if (std::optional<RememberedFolders> parsed = parse_folders(*read.bytes, file)) return std::move(*parsed);
  const auto [aside, problem] = set_aside(file);
  if (problem) return {{}, {Message(NOT_SET_ASIDE, {*problem})}, false};
  return {{}, {Message(SET_ASIDE, {Message::path(aside)})}, true};
}

void save_remembered_folders(const fs::path& file, const std::vector<std::string>& folders) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  throw_if_failed(file.parent_path(), error);
  const nlohmann::json document{{"folders", folders}};
  replace_file_contents(file, document.dump(2) + "\n");
}

FolderListChange remember_folder(const fs::path& file, const std::string& folder) {
  if (const std::optional<Message> problem = entry_problem(folder)) throw MessageError(*problem);
  return change_folders(file, [&](std::vector<std::string>& folders) {
    const std::string key = folder_key(folder);
    if (std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return folder_key(f) == key; }))
      return false;
    folders.push_back(folder);
    return true;
  });
}

FolderListChange forget_folder(const fs::path& file, const std::string& folder) {
  return change_folders(file, [&](std::vector<std::string>& folders) {
    const std::string key = folder_key(folder);
    return std::erase_if(folders, [&](const std::string& f) { return f == folder || folder_key(f) == key; }) > 0;
  });
}

TerminalInfo added_terminal(const std::string& folder) {
  TerminalInfo terminal;
  terminal.path = folder;
  terminal.origin = TerminalOrigin::Added;
  terminal.found = holds_mql5(folder);
  std::optional<std::string> name;
  try {
    const SmallFile read = read_small_file(path_from_utf8(folder) / u8"origin.txt", ORIGIN_FILE_CAP);
    if (read.bytes) name = display_name_from_origin(*read.bytes);
  } catch (const std::exception&) {
  }
  terminal.name = name && !name->empty() ? *name : std::string(folder_name_of(folder));
  return terminal;
}

FolderCheck check_folder_to_add(const std::string& folder, const std::vector<TerminalInfo>& listed) {
  const std::string key = folder_key(folder);
  for (const TerminalInfo& terminal : listed) {
    if (folder_key(terminal.path) == key) return FolderCheck::AlreadyListed;
  }
  return holds_mql5(folder) ? FolderCheck::Accepted : FolderCheck::NoMql5;
}

fs::path added_folders_file(const fs::path& user_folder) {
  return user_folder.empty() ? fs::path() : user_folder / ADDED_FOLDERS_FILENAME;
}

}  // namespace installer
