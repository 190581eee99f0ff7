#include "tools/sign_kit/kit_signing.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>

#include "base/atomic_file.h"
#include "base/small_file.h"
#include "base/text.h"
#include "config/config_format.h"
#include "deploy/kit.h"
#include "deploy/kit_signature.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// The file's size and SHA-256, read once from start to end.
ManifestEntry hashed(const KitFile& file) {
  std::ifstream in(file.source, std::ios::binary);
  if (!in) throw std::runtime_error(path_to_utf8(file.source) + ": cannot be read");
  Sha256 hash;
  std::uint64_t size = 0;
  std::string buffer(1 << 20, '\0');
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    hash.add(buffer.data(), got);
    size += got;
  }
  if (in.bad()) throw std::runtime_error(path_to_utf8(file.source) + ": cannot be read");
  return {file.category, path_to_utf8(file.target_name), file.entry, size, hash.hex()};
}

}  // namespace

KitManifest manifest_of_kit(const fs::path& folder, const std::string& version, const std::string& key_id) {
  if (!is_kit_version(version))
    throw std::runtime_error("the version must be 1 to " + std::to_string(KIT_VERSION_MAX) + " printable characters");
  const fs::path config_path = folder / "installer_config.json";
  const SmallFile config = read_small_file(config_path, CONFIG_FILE_CAP);
  if (!config.bytes) throw std::runtime_error(config.error.english());
  const ConfigReading reading = read_config(*config.bytes);
  if (!reading.lists) throw std::runtime_error(path_to_utf8(config_path) + ": " + reading.problem);
  const Kit kit = prepare_kit(folder, *reading.lists);
  if (!kit.refused.empty()) throw std::runtime_error("entries that are not file names inside the folder: " + joined(kit.refused));
  if (!kit.missing.empty()) throw std::runtime_error("kit files not found in the folder: " + joined(kit.missing));
  if (kit.files.empty()) throw std::runtime_error("the lists name no kit file");

  KitManifest manifest{std::string(KIT_PRODUCT), version, key_id, {}};
  for (const KitFile& file : kit.files) manifest.entries.push_back(hashed(file));
  return manifest;
}

SignedKit sign_manifest(const KitManifest& manifest, const SecretKey& key) {
  SignedKit signed_kit{serialize_manifest(manifest), std::string(KIT_SIGNATURE_BYTES, '\0'), manifest.entries.size()};
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signed_kit.signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(signed_kit.manifest.data()), signed_kit.manifest.size(),
                       key.bytes.data());
  if (!signature_holds(signed_kit.manifest, signed_kit.signature, key.public_key))
    throw std::runtime_error("the new signature does not hold against the key's public half: the key file is damaged");
  return signed_kit;
}

SignedKit sign_kit(const fs::path& folder, const std::string& version, const SecretKey& key) {
  return sign_manifest(manifest_of_kit(folder, version, kit_key_id(key.public_key)), key);
}

void write_signed_kit(const fs::path& folder, const SignedKit& kit) {
  replace_file_contents(folder / KIT_MANIFEST_FILE, kit.manifest);
  replace_file_contents(folder / KIT_SIGNATURE_FILE, kit.signature);
}

}  // namespace installer
