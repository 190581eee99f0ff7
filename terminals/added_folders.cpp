#include "terminals/added_folders.h"
#include "terminals/root_scan.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/text.h"
#include "base/small_file.h"
#include "terminals/discovery.h"
#include "terminals/folder_identity.h"
#include "terminals/origin_text.h"
#include "terminals/portable_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

// The folders of a well-formed file, or nothing.
std::optional<std::vector<std::string>> parse_folders(const std::string& bytes) {
  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  const auto folders = document.find("folders");
  if (folders == document.end() || !folders->is_array()) return std::nullopt;
  std::vector<std::string> result;
  for (const auto& folder : *folders) {
    if (!folder.is_string() || folder.get<std::string>().empty()) return std::nullopt;
    result.push_back(folder.get<std::string>());
  }
  return result;
}

constexpr MessageText UNREADABLE{"remembered_folders_unreadable",
                                 VORMALIN_TEXT("Message", "The remembered folders could not be read: %1")};
constexpr MessageText NOT_SET_ASIDE{
    "remembered_folders_not_set_aside",
    VORMALIN_TEXT("Message", "The remembered folders file is damaged and could not be set aside: %1")};
constexpr MessageText SET_ASIDE{"remembered_folders_set_aside",
                                VORMALIN_TEXT("Message", "The remembered folders file was damaged; it was set aside "
                                                         "as '%1' and the added folders start empty.")};

// Renames the damaged file to a free "<name>.damaged[.N]" beside it; the new name, or the
// system's description of the failure.
std::pair<fs::path, std::optional<Message>> set_aside(const fs::path& file) {
  std::error_code error;
  // Tries ".damaged", then ".damaged.1" up to ".damaged.99".
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path aside = file;
    aside += attempt == 0 ? ".damaged" : ".damaged." + std::to_string(attempt);
    // A rename on POSIX silently replaces an existing file, so a taken name has to be skipped
    // here. symlink_status does not follow links, so a dangling link counts as taken too.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(file, aside, error);
    if (error) return {fs::path(), file_error_message(file, error)};
    return {aside, std::nullopt};
  }
  // All hundred names are taken: nothing was renamed and the damaged file is still in place.
  return {fs::path(), file_error_message(file, std::make_error_code(std::errc::file_exists))};
}

}  // namespace

RememberedFolders load_remembered_folders(const fs::path& file) {
  if (file.empty()) return {};
  const SmallFile read = read_small_file(file, ADDED_FOLDERS_FILE_CAP);
  if (read.absent) return {};
  if (!read.bytes) return {{}, Message(UNREADABLE, {read.error}), false};
  if (auto folders = parse_folders(*read.bytes)) return {std::move(*folders), std::nullopt, true};
  const auto [aside, error] = set_aside(file);
  if (error) return {{}, Message(NOT_SET_ASIDE, {*error}), false};
  return {{}, Message(SET_ASIDE, {Message::path(aside)}), true};
}

void save_remembered_folders(const fs::path& file, const std::vector<std::string>& folders) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  throw_if_failed(file.parent_path(), error);
  // The inner pair becomes a key and its value, so an empty list is written as {"folders": []},
  // which parse_folders accepts.
  const nlohmann::json document{{"folders", folders}};
  replace_file_contents(file, document.dump(2) + "\n");
}

TerminalInfo added_terminal(const std::string& folder) {
  TerminalInfo terminal;
  terminal.path = folder;
  terminal.origin = TerminalOrigin::Added;
  terminal.found = holds_mql5(folder);
  std::optional<std::string> name;
  // A path that cannot be converted or a failed read only costs the name; the row is still built
  // from the folder's own name below.
  try {
    const SmallFile read = read_small_file(path_from_utf8(folder) / u8"origin.txt", ORIGIN_FILE_CAP);
    if (read.bytes) name = display_name_from_origin(*read.bytes);
  } catch (const std::exception&) {
  }
  terminal.name = name && !name->empty() ? *name : std::string(folder_name_of(folder));
  return terminal;
}

// The list is searched before the disk is looked at, so a listed folder that has lost its MQL5
// gives AlreadyListed, not NoMql5.
FolderCheck check_folder_to_add(const std::string& folder, const std::vector<TerminalInfo>& listed) {
  const std::string key = folder_key(folder);
  for (const TerminalInfo& terminal : listed) {
    if (folder_key(terminal.path) == key) return FolderCheck::AlreadyListed;
  }
  return holds_mql5(folder) ? FolderCheck::Accepted : FolderCheck::NoMql5;
}

std::vector<TerminalInfo> list_terminals(const ScanEnvironment& environment, const std::vector<std::string>& added) {
  if (added.empty()) return get_mt5_folders(environment);  // nothing to compare: no folder keys
  TerminalCollection list;
  for (TerminalInfo& terminal : get_mt5_folders(environment)) list.add(std::move(terminal));
  std::vector<TerminalInfo> extra;
  for (const std::string& folder : added) {
    if (list.contains(folder)) continue;
    TerminalInfo terminal = added_terminal(folder);
    list.add(terminal);
    extra.push_back(std::move(terminal));
  }
  mark_program_files(environment, extra);
  std::vector<TerminalInfo> terminals = list.take();
  std::copy(extra.begin(), extra.end(), terminals.end() - static_cast<std::ptrdiff_t>(extra.size()));
  return terminals;
}

fs::path added_folders_file(const fs::path& user_folder) {
  // The empty path is passed on because load_remembered_folders reads it as no folders; joining it
  // with the filename would give a path relative to the current folder.
  return user_folder.empty() ? fs::path() : user_folder / ADDED_FOLDERS_FILENAME;
}

}  // namespace installer
