#pragma once
// Signing the kit laid out in a folder: its installer_config.json read as the program reads
// it, every kit file its lists name hashed, the manifest and its detached signature made.

#include <filesystem>
#include <string>

#include "deploy/kit_manifest.h"
#include "tools/sign_kit/secret_key_file.h"

namespace installer {

struct SignedKit {
  std::string manifest;   // kit-manifest.json's bytes
  std::string signature;  // kit-manifest.sig's bytes: the 64-byte Ed25519 signature
  std::size_t entries = 0;
};

// The manifest of the kit in `folder`, for the key of id `key_id`: every kit file hashed.
// Throws std::runtime_error as sign_kit.
KitManifest manifest_of_kit(const std::filesystem::path& folder, const std::string& version, const std::string& key_id);

// The manifest's bytes and their signature by `key`, checked against the key's public half.
SignedKit sign_manifest(const KitManifest& manifest, const SecretKey& key);

// The manifest and signature of the kit in `folder`. Throws std::runtime_error when the lists
// cannot be read, name an entry that is no file name inside the folder or a file that is not
// there, or when the new signature does not hold against the key's public half.
SignedKit sign_kit(const std::filesystem::path& folder, const std::string& version, const SecretKey& key);

// Writes both files beside the kit (each replaced in one step, the signature last).
void write_signed_kit(const std::filesystem::path& folder, const SignedKit& kit);

}  // namespace installer
