#include "deploy/kit_manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace installer {

namespace {

using nlohmann::json;

std::optional<Category> category_of(std::string_view key) {
  for (Category category : ALL_CATEGORIES) {
    if (list_key(category) == key) return category;
  }
  return std::nullopt;
}

bool is_sha256_hex(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

const std::string* string_at(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

std::optional<ManifestEntry> entry_of(const json& item) {
  if (!item.is_object()) return std::nullopt;
  const std::string* category = string_at(item, "category");
  const std::string* target = string_at(item, "target");
  const std::string* source = string_at(item, "source");
  const std::string* sha256 = string_at(item, "sha256");
  const auto size = item.find("size");
  if (!category || !target || !source || !sha256 || size == item.end() || !size->is_number_unsigned()) return std::nullopt;
  const std::optional<Category> known = category_of(*category);
  if (!known || target->empty() || source->empty() || !is_sha256_hex(*sha256)) return std::nullopt;
  return ManifestEntry{*known, *target, *source, size->get<std::uint64_t>(), *sha256};
}

}  // namespace

bool is_kit_version(std::string_view version) {
  return !version.empty() && version.size() <= KIT_VERSION_MAX &&
         std::all_of(version.begin(), version.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

std::optional<KitManifest> parse_manifest(std::string_view bytes) {
  const json document = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  const auto format = document.find("format");
  if (format == document.end() || !format->is_number_unsigned() || format->get<std::uint64_t>() != KIT_MANIFEST_FORMAT)
    return std::nullopt;
  const std::string* product = string_at(document, "product");
  const std::string* version = string_at(document, "version");
  const std::string* key_id = string_at(document, "key_id");
  const auto entries = document.find("entries");
  if (!product || !version || !key_id || !is_kit_version(*version) || entries == document.end() || !entries->is_array())
    return std::nullopt;
  KitManifest manifest{*product, *version, *key_id, {}};
  for (const json& item : *entries) {
    std::optional<ManifestEntry> entry = entry_of(item);
    if (!entry) return std::nullopt;
    manifest.entries.push_back(std::move(*entry));
  }
  return manifest;
}

std::string serialize_manifest(const KitManifest& manifest) {
  // ordered_json keeps the fields in the order a reader expects them.
  using ordered = nlohmann::ordered_json;
  ordered entries = ordered::array();
  for (const ManifestEntry& entry : manifest.entries) {
    ordered item;
    item["category"] = list_key(entry.category);
    item["target"] = entry.target;
    item["source"] = entry.source;
    item["size"] = entry.size;
    item["sha256"] = entry.sha256;
    entries.push_back(std::move(item));
  }
  ordered document;
  document["format"] = KIT_MANIFEST_FORMAT;
  document["product"] = manifest.product;
  document["version"] = manifest.version;
  document["key_id"] = manifest.key_id;
  document["entries"] = std::move(entries);
  return document.dump(2) + "\n";
}

}  // namespace installer
