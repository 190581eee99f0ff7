#pragma once
// kit-manifest.json: what the vendor signed. Every kit file by its category, its target name,
// its entry as written in installer_config.json, its size and SHA-256. Pure functions, no disk
// access; the bytes are parsed only after their signature held (deploy/kit_signature.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/file_lists.h"

namespace installer {

inline constexpr int KIT_MANIFEST_FORMAT = 1;
inline constexpr std::string_view KIT_PRODUCT = "Vormalin";
inline constexpr std::size_t KIT_VERSION_MAX = 32;

struct ManifestEntry {
  Category category = Category::Experts;
  std::string target;  // the file name it lands on below the category folder
  std::string source;  // the entry as written in the lists
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits

  friend bool operator==(const ManifestEntry&, const ManifestEntry&) = default;
};

struct KitManifest {
  std::string product;
  std::string version;
  std::string key_id;
  std::vector<ManifestEntry> entries;

  friend bool operator==(const KitManifest&, const KitManifest&) = default;
};

// True for a kit version the manifest may carry: 1 to 32 printable ASCII characters.
bool is_kit_version(std::string_view version);

// The manifest of the bytes; nothing unless they are a JSON object of format 1 with every
// field present and well-formed (an unknown category, a size that is no whole number, a hash
// that is not 64 hex digits, a version that is not is_kit_version all refuse the whole).
std::optional<KitManifest> parse_manifest(std::string_view bytes);

// The bytes the sign tool writes: 2-space indent, LF line ends, one at the end.
std::string serialize_manifest(const KitManifest& manifest);

}  // namespace installer
