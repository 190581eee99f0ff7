#pragma once
// Whether the kit beside the program is the kit the vendor signed: kit-manifest.json and its
// detached Ed25519 signature kit-manifest.sig, read-only inputs in the program folder. The
// signature is checked over the manifest's exact bytes before they are parsed; the entries of
// the lists are then matched against the manifest as the platform compares names, and the kit
// files' sizes against the signed ones (no hashing here: the install's run hashes).

#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "deploy/command_checks.h"
#include "deploy/kit.h"
#include "deploy/kit_keys.h"
#include "deploy/kit_manifest.h"

namespace installer {

inline constexpr const char* KIT_MANIFEST_FILE = "kit-manifest.json";
inline constexpr const char* KIT_SIGNATURE_FILE = "kit-manifest.sig";
inline constexpr std::uintmax_t KIT_MANIFEST_CAP = 1024 * 1024;  // each of the two files

enum class SignatureState {
  Signed,        // signed by a trusted key, every entry of the lists signed, every size as signed
  Changed,       // signed, but entries the manifest does not name, or sizes that differ
  BadSignature,  // a manifest whose signature is missing, does not hold, or is not by a trusted key
  OtherProduct,  // signed by a trusted key for another product
  Unsigned,      // no manifest
  NoKey,         // the program trusts no key: nothing is checked
};

// The state's word in --json ("signed", "changed", "bad_signature", ...).
std::string_view signature_state_word(SignatureState state);

struct KitSignature {
  SignatureState state = SignatureState::NoKey;
  std::string key_id;   // the key that signed; empty unless the signature held
  std::string version;  // the kit's version as signed; empty unless the signature held
  std::string product;  // as signed, for OtherProduct
  // Entries of the lists the manifest does not name, or names from another source (added or
  // redirected in installer_config.json), as written, in the kit's order.
  std::vector<std::string> unsigned_entries;
  // Entries whose kit file's size is not the signed size, as written.
  std::vector<std::string> changed_entries;
  Message problem;  // why BadSignature
  // The signed entry of each kit file (Kit::files order); nothing where it has none.
  std::vector<std::optional<ManifestEntry>> signed_files;
};

// Checks the kit's signature with the keys the program trusts (the front ends pass the ones
// compiled in). Reads the two files bounded (KIT_MANIFEST_CAP, regular files only, never
// blocking); touches nothing. Never throws for the file system's sake.
KitSignature check_kit_signature(const Kit& kit, const std::vector<KitPublicKey>& trusted);

// The refusal an install meets before the terminals are chosen: a bad or missing signature,
// another product, or sizes that differ. Nothing otherwise.
std::optional<Refusal> signature_refusal(const KitSignature& signature);

// The refusal naming kit files that are not the ones signed (code "kit_files_changed").
Refusal files_not_as_signed(const std::vector<std::string>& entries);

// What an install asks (the window) or refuses without --allow-unsigned (the command line)
// once the terminals are chosen: a kit without a manifest, or entries it does not name.
std::optional<Refusal> unsigned_kit_question(const KitSignature& signature);

}  // namespace installer
