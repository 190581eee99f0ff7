#include "support/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/text.h"
#include "terminals/origin_text.h"

namespace fs = std::filesystem;

namespace installer::test {

void write_bytes(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file " + path_to_utf8(path));
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read test file " + path_to_utf8(path));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> tree_listing(const fs::path& root) {
  std::vector<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    // Lexically: fs::relative would resolve links, and fail on a loop of them.
    std::string relative = path_to_utf8(it->path().lexically_relative(root).generic_u8string());
    // Links are tested first because is_directory follows them: a link to a folder would otherwise
    // be listed as a folder. The iterator does not descend into linked folders, so a loop of links
    // cannot trap it.
    if (it->is_symlink()) relative += " -> link";
    else if (it->is_directory()) relative += "/";
    entries.push_back(relative);
  }
  // Directory iteration has no fixed order.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string origin_utf16(std::string_view install_folder) {
  const std::u32string text = decode_utf8_strict(std::string(install_folder) + "\r\n").value();
  std::u16string units;
  for (const char32_t c : text) {
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      // Above U+FFFF a character takes a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
      // 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  // The byte order mark for little endian, matching the low byte first below.
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::vector<std::string> tree_with_contents(const fs::path& root, const std::vector<std::string>& names_only) {
  // symlink_status does not follow links, so only a root with no entry at all gives an empty list.
  if (!fs::exists(fs::symlink_status(root))) return {};
  std::vector<std::string> listing;
  for (const std::string& entry : tree_listing(root)) {
    const fs::path path = root / path_from_utf8(entry);
    // Links keep their bare entry, so a target's bytes are never read through them.
    const bool plain_file = !entry.ends_with("/") && !entry.ends_with(" -> link") &&
                            std::find(names_only.begin(), names_only.end(), path_to_utf8(path.filename())) ==
                                names_only.end();
    listing.push_back(plain_file ? entry + " = " + read_bytes(path) : entry);
  }
  return listing;
}

}  // namespace installer::test
