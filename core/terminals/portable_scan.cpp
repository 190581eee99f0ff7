#include "terminals/portable_scan.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "base/presence.h"
#include "base/small_file.h"
#include "terminals/display_names.h"
#include "terminals/folder_identity.h"
#include "terminals/origin_text.h"
#include "terminals/path_text.h"
#include "terminals/root_scan.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

bool holds(const std::string& folder, const char8_t* name) {
  try {
    return exists_following_links_false_on_failure(path_from_utf8(folder) / name);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool holds_mql5(const std::string& folder) { return holds(folder, u8"MQL5"); }

bool is_portable_installation(const std::string& folder) {
  return holds(folder, u8"terminal64.exe") && holds_mql5(folder);
}

TerminalInfo portable_terminal(const std::string& folder) {
  TerminalInfo terminal{folder, portable_terminal_name(folder_name_of(folder)).english()};
  terminal.origin = TerminalOrigin::Portable;
  return terminal;
}

std::string join_path(std::string_view base, std::string_view name) {
  std::string joined(base);
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') joined += terminal_path_separator();
  joined += name;
  return joined;
}

std::vector<std::string> portable_folders_below(const std::string& parent) {
  std::vector<std::string> folders;
  try {
    std::error_code error;
    for (fs::directory_iterator it(path_from_utf8(parent), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
      std::string folder = join_path(parent, path_to_utf8(it->path().filename()));
      if (is_portable_installation(folder)) folders.push_back(std::move(folder));
    }
  } catch (const std::exception&) {
    // A parent that is no usable path, or a name that cannot be read, ends the listing here.
  }
  return folders;
}

std::optional<std::string> installation_folder_of(const std::string& terminal_path) {
  try {
    const SmallFile read = read_small_file(path_from_utf8(terminal_path) / u8"origin.txt", ORIGIN_FILE_CAP);
    if (!read.bytes) return std::nullopt;
    return installation_folder_from_origin(*read.bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool TerminalCollection::add(TerminalInfo terminal) {
  std::string key = folder_key(terminal.path);
  if (!key_set_.insert(key).second) return false;
  keys_.push_back(std::move(key));
  terminals_.push_back(std::move(terminal));
  return true;
}

bool TerminalCollection::contains(const std::string& folder) const { return key_set_.contains(folder_key(folder)); }

const TerminalInfo* TerminalCollection::find(const std::string& folder) const {
  const std::string key = folder_key(folder);
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &terminals_[i];
  }
  return nullptr;
}

}  // namespace installer
