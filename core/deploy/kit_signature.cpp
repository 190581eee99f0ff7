#include "deploy/kit_signature.h"

#include <algorithm>

#include "base/name_case.h"
#include "base/small_file.h"
#include "base/text.h"
#include "deploy/entries.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

constexpr MessageText KIT_NOT_SIGNED{"kit_not_signed", VORMALIN_TEXT("Message", "Kit Not Signed")};
constexpr MessageText KIT_SIGNATURE_INVALID{"kit_signature_invalid", VORMALIN_TEXT("Message", "Invalid Kit Signature")};
constexpr MessageText KIT_OTHER_PRODUCT{"kit_other_product", VORMALIN_TEXT("Message", "Kit of Another Product")};
constexpr MessageText KIT_FILES_CHANGED{"kit_files_changed", VORMALIN_TEXT("Message", "Changed Kit Files")};

constexpr MessageText NOT_SIGNED_TEXT{"kit_not_signed_text",
                                      VORMALIN_TEXT("Message", "This kit is not signed by Vormalin.")};
constexpr MessageText ENTRIES_NOT_SIGNED{
    "kit_entries_not_signed", VORMALIN_TEXT("Message", "These entries are not in the kit Vormalin signed:\n%1")};
constexpr MessageText SIGNATURE_INVALID_TEXT{
    "kit_signature_invalid_text",
    VORMALIN_TEXT("Message", "The kit's signature does not hold: %1\nDownload the kit again from Vormalin.")};
constexpr MessageText OTHER_PRODUCT_TEXT{
    "kit_other_product_text",
    VORMALIN_TEXT("Message", "This kit was signed for another product (%1), not for Vormalin.")};
constexpr MessageText FILE_NOT_AS_SIGNED{
    "kit_file_not_signed",
    VORMALIN_TEXT("Message", "%1 is not the file Vormalin signed: download the kit again from Vormalin.")};
constexpr MessageText FILES_CHANGED_TEXT{
    "kit_files_changed_text",
    VORMALIN_TEXT("Message", "These files are not the files Vormalin signed:\n%1\nDownload the kit again from Vormalin.")};

constexpr MessageText NO_SIGNATURE_FILE{"kit_signature_missing",
                                        VORMALIN_TEXT("Message", "%1 has no signature beside it (%2).")};
constexpr MessageText SIGNATURE_DOES_NOT_HOLD{
    "kit_signature_mismatch",
    VORMALIN_TEXT("Message", "%1 was changed, or signed by a key this program does not trust.")};
constexpr MessageText MANIFEST_DAMAGED{"kit_manifest_damaged",
                                       VORMALIN_TEXT("Message", "%1 is signed but not a kit manifest.")};

KitSignature bad(Message problem) {
  KitSignature signature;
  signature.state = SignatureState::BadSignature;
  signature.problem = std::move(problem);
  return signature;
}

const KitPublicKey* signing_key(const std::string& bytes, const std::string& sig, const std::vector<KitPublicKey>& trusted) {
  for (const KitPublicKey& key : trusted) {
    if (signature_holds(bytes, sig, key)) return &key;
  }
  return nullptr;
}

// Each kit file against the manifest: its target signed from the same source, at the signed size.
void match_entries(const Kit& kit, const KitManifest& manifest, KitSignature& signature) {
  for (const KitFile& file : kit.files) {
    const std::string target = comparable_entry(path_to_utf8(file.target_name));
    const std::string source = comparable_entry(file.entry);
    const auto found = std::find_if(manifest.entries.begin(), manifest.entries.end(), [&](const ManifestEntry& entry) {
      return entry.category == file.category && comparable_entry(entry.target) == target;
    });
    if (found == manifest.entries.end() || comparable_entry(found->source) != source) {
      signature.unsigned_entries.push_back(file.entry);
      signature.signed_files.emplace_back();
      continue;
    }
    if (file.stamp && file.stamp->size != found->size) signature.changed_entries.push_back(file.entry);
    signature.signed_files.emplace_back(*found);
  }
}

}  // namespace

std::string_view signature_state_word(SignatureState state) {
  switch (state) {
    case SignatureState::Signed: return "signed";
    case SignatureState::Changed: return "changed";
    case SignatureState::BadSignature: return "bad_signature";
    case SignatureState::OtherProduct: return "other_product";
    case SignatureState::Unsigned: return "unsigned";
    case SignatureState::NoKey: return "no_key";
  }
  return "";
}

KitSignature check_kit_signature(const Kit& kit, const std::vector<KitPublicKey>& trusted) {
  if (trusted.empty()) return {};
  const fs::path manifest_path = kit.program_dir / KIT_MANIFEST_FILE;
  const fs::path signature_path = kit.program_dir / KIT_SIGNATURE_FILE;
  const SmallFile manifest_file = read_small_file(manifest_path, KIT_MANIFEST_CAP);
  if (manifest_file.absent) {
    KitSignature signature;
    signature.state = SignatureState::Unsigned;
    return signature;
  }
  if (!manifest_file.bytes) return bad(manifest_file.error);
  const SmallFile signature_file = read_small_file(signature_path, KIT_MANIFEST_CAP);
  if (signature_file.absent)
    return bad(Message(NO_SIGNATURE_FILE, {Message::text(KIT_MANIFEST_FILE), Message::path(signature_path)}));
  if (!signature_file.bytes) return bad(signature_file.error);

  const KitPublicKey* key = signing_key(*manifest_file.bytes, *signature_file.bytes, trusted);
  if (!key) return bad(Message(SIGNATURE_DOES_NOT_HOLD, {Message::path(manifest_path)}));
  const std::optional<KitManifest> manifest = parse_manifest(*manifest_file.bytes);
  const std::string key_id = kit_key_id(*key);
  // The manifest names the key that signed it: one that names another was not written by the tool.
  if (!manifest || manifest->key_id != key_id) return bad(Message(MANIFEST_DAMAGED, {Message::path(manifest_path)}));

  KitSignature signature;
  signature.key_id = key_id;
  signature.version = manifest->version;
  signature.product = manifest->product;
  if (manifest->product != KIT_PRODUCT) {
    signature.state = SignatureState::OtherProduct;
    return signature;
  }
  match_entries(kit, *manifest, signature);
  const bool whole = signature.unsigned_entries.empty() && signature.changed_entries.empty();
  signature.state = whole ? SignatureState::Signed : SignatureState::Changed;
  return signature;
}

std::optional<Refusal> signature_refusal(const KitSignature& signature) {
  switch (signature.state) {
    case SignatureState::BadSignature:
      return Refusal{Message(KIT_SIGNATURE_INVALID), Message(SIGNATURE_INVALID_TEXT, {signature.problem}),
                     "kit_signature_invalid"};
    case SignatureState::OtherProduct:
      return Refusal{Message(KIT_OTHER_PRODUCT), Message(OTHER_PRODUCT_TEXT, {Message::text(signature.product)}),
                     "kit_other_product"};
    case SignatureState::Changed:
      if (signature.changed_entries.empty()) return std::nullopt;
      return files_not_as_signed(signature.changed_entries);
    default: return std::nullopt;
  }
}

Refusal files_not_as_signed(const std::vector<std::string>& entries) {
  const Message text = entries.size() == 1 ? Message(FILE_NOT_AS_SIGNED, {Message::text(entries.front())})
                                           : Message(FILES_CHANGED_TEXT, {joined_list(entries)});
  return Refusal{Message(KIT_FILES_CHANGED), text, "kit_files_changed"};
}

std::optional<Refusal> unsigned_kit_question(const KitSignature& signature) {
  if (signature.state == SignatureState::Unsigned)
    return Refusal{Message(KIT_NOT_SIGNED), Message(NOT_SIGNED_TEXT), "kit_not_signed"};
  if (signature.state == SignatureState::Changed && !signature.unsigned_entries.empty())
    return Refusal{Message(KIT_NOT_SIGNED), Message(ENTRIES_NOT_SIGNED, {joined_list(signature.unsigned_entries)}),
                   "kit_not_signed"};
  return std::nullopt;
}

}  // namespace installer
