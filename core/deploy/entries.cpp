#include "deploy/entries.h"

#include <algorithm>

#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The parts of an entry between separators, empty parts included.
std::vector<std::string_view> split_parts(std::string_view entry) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= entry.size(); ++i) {
    if (i == entry.size() || is_separator(entry[i])) {
      parts.push_back(entry.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:" at the start of a part makes Windows read it as a drive, which a path join would
// jump to.
bool starts_with_drive(std::string_view part) { return part.size() >= 2 && is_ascii_letter(part[0]) && part[1] == ':'; }

// ".", ".." and the like: Windows drops trailing dots and spaces from a name, so ".. " and
// "..." lead to the same places as ".." and ".".
bool is_dots_and_spaces(std::string_view part) {
  return !part.empty() && part.find_first_not_of(". ") == std::string_view::npos &&
         part.find('.') != std::string_view::npos;
}

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// CON, PRN, AUX, NUL, COM0-9 and LPT0-9, with any extension: Windows opens the device, not
// a file, whatever folder the name stands in.
bool is_device_name(std::string_view part) {
  std::string_view base = part.substr(0, part.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string upper;
  for (const char c : base) upper += ascii_upper(c);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '0' &&
         upper[3] <= '9';
}

bool is_safe_part(std::string_view part) {
  return !starts_with_drive(part) && !is_dots_and_spaces(part) && !is_device_name(part);
}

}  // namespace

fs::path category_folder(const fs::path& terminal_dir, Category category) {
  const fs::path mql5 = terminal_dir / "MQL5";
  switch (category) {
    case Category::Experts: return mql5 / "Experts";
    case Category::Indicators: return mql5 / "Indicators";
    case Category::Scripts: return mql5 / "Scripts";
    case Category::Templates: return mql5 / "Profiles" / "Templates";
  }
  return mql5;
}

bool is_valid_entry(std::string_view entry) {
  if (is_blank(entry)) return true;
  // A NUL ends the name the system sees, which would no longer be the name checked here.
  if (entry.find('\0') != std::string_view::npos) return false;
  if (is_separator(entry.front())) return false;  // a root, "\\server\share" included
  if (entry_file_name(entry).empty()) return false;  // would name the category folder itself
  const auto parts = split_parts(entry);
  return std::all_of(parts.begin(), parts.end(), is_safe_part);
}

std::string_view entry_file_name(std::string_view entry) {
  const std::size_t last = entry.find_last_of("\\/");
  return last == std::string_view::npos ? entry : entry.substr(last + 1);
}

fs::path kit_file(const fs::path& program_dir, std::string_view entry) {
  fs::path file = program_dir;
  for (const std::string_view part : split_parts(entry)) {
    if (!part.empty()) file /= path_from_utf8(part);
  }
  return file;
}

fs::path installed_file(const fs::path& category_dir, std::string_view entry) {
  return category_dir / path_from_utf8(entry_file_name(entry));
}

}  // namespace installer
