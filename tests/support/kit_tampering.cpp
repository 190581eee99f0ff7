#include "support/kit_tampering.h"

#include <stdexcept>

#include "base/text.h"
#include "config/config_store.h"
#include "deploy/kit_keys.h"
#include "deploy/kit_manifest.h"
#include "deploy/kit_signature.h"
#include "support/files.h"
#include "tools/sign_kit/kit_signing.h"

namespace fs = std::filesystem;

namespace installer::test {

namespace {

FileLists lists_of(const fs::path& kit) { return load_config(kit).lists; }

void save(const fs::path& kit, const FileLists& lists) {
  if (!save_config(kit, lists).ok()) throw std::runtime_error("the kit's lists were not saved");
}

fs::path first_expert(const fs::path& kit) { return kit / path_from_utf8(lists_of(kit).experts.at(0)); }

KitManifest signed_manifest(const fs::path& kit) {
  const std::optional<KitManifest> manifest = parse_manifest(read_bytes(kit / KIT_MANIFEST_FILE));
  if (!manifest) throw std::runtime_error("the kit is not signed");
  return *manifest;
}

// The manifest made a non-regular file by `make`.
void replace_manifest(const fs::path& kit, const std::function<void(const fs::path&)>& make) {
  fs::remove(kit / KIT_MANIFEST_FILE);
  make(kit / KIT_MANIFEST_FILE);
}

}  // namespace

std::vector<KitTampering> kit_tamperings(const SecretKey& key) {
  const auto refused = [](std::string name, std::function<void(const fs::path&)> change, std::string state,
                          std::string code) { return KitTampering{std::move(name), std::move(change), std::move(state), std::move(code)}; };
  const auto bad = [&](std::string name, std::function<void(const fs::path&)> change) {
    return refused(std::move(name), std::move(change), "bad_signature", "kit_signature_invalid");
  };
  const auto asked = [](std::string name, std::function<void(const fs::path&)> change, std::string state) {
    return KitTampering{std::move(name), std::move(change), std::move(state), "kit_not_signed", true};
  };
  std::vector<KitTampering> cases{
      refused("signed and whole", [](const fs::path&) {}, "signed", ""),
      // Same size: the sizes match, the run's hash tells.
      refused("one byte changed",
              [](const fs::path& kit) {
                std::string bytes = read_bytes(first_expert(kit));
                bytes[0] = static_cast<char>(bytes[0] ^ 1);
                write_bytes(first_expert(kit), bytes);
              },
              "signed", "kit_files_changed"),
      refused("one file truncated",
              [](const fs::path& kit) {
                const std::string bytes = read_bytes(first_expert(kit));
                write_bytes(first_expert(kit), bytes.substr(0, bytes.size() - 1));
              },
              "changed", "kit_files_changed"),
      asked("an entry added to the lists",
            [](const fs::path& kit) {
              FileLists lists = lists_of(kit);
              lists.scripts.push_back("Added.ex5");
              write_bytes(kit / "Added.ex5", "added");
              save(kit, lists);
            },
            "changed"),
      asked("a signed target from another source",
            [](const fs::path& kit) {
              FileLists lists = lists_of(kit);
              const std::string bytes = read_bytes(first_expert(kit));
              lists.experts[0] = "other/" + lists.experts[0];
              write_bytes(kit / path_from_utf8(lists.experts[0]), bytes);
              save(kit, lists);
            },
            "changed"),
      refused("a manifest of another product",
              [&key](const fs::path& kit) {
                KitManifest manifest = signed_manifest(kit);
                manifest.product = "Someone Else";
                write_signed_kit(kit, sign_manifest(manifest, key));
              },
              "other_product", "kit_other_product"),
      bad("a signature by another key",
          [](const fs::path& kit) {
            SecretKey other;
            generate_key(other);
            KitManifest manifest = signed_manifest(kit);
            manifest.key_id = kit_key_id(other.public_key);
            write_signed_kit(kit, sign_manifest(manifest, other));
          }),
      bad("a manifest without its signature", [](const fs::path& kit) { fs::remove(kit / KIT_SIGNATURE_FILE); }),
      bad("a damaged manifest", [](const fs::path& kit) { write_bytes(kit / KIT_MANIFEST_FILE, "{\"format\": 1, "); }),
      bad("an empty manifest", [](const fs::path& kit) { write_bytes(kit / KIT_MANIFEST_FILE, ""); }),
      bad("an oversized manifest",
          [](const fs::path& kit) { write_bytes(kit / KIT_MANIFEST_FILE, std::string(KIT_MANIFEST_CAP + 1, ' ')); }),
      bad("a manifest that is a folder",
          [](const fs::path& kit) { replace_manifest(kit, [](const fs::path& at) { fs::create_directory(at); }); }),
  };
  for (const EndlessFile& endless : endless_files()) {
    cases.push_back(bad(std::string("a manifest that is ") + endless.name,
                        [make = endless.make](const fs::path& kit) { replace_manifest(kit, make); }));
  }
  cases.push_back(asked("no manifest",
                        [](const fs::path& kit) {
                          fs::remove(kit / KIT_MANIFEST_FILE);
                          fs::remove(kit / KIT_SIGNATURE_FILE);
                        },
                        "unsigned"));
  // The build trusts no key: the kit is not looked at (a manifest without its signature
  // would be refused by a build with one).
  KitTampering keyless = refused("a build without a key",
                                 [](const fs::path& kit) { fs::remove(kit / KIT_SIGNATURE_FILE); }, "no_key", "");
  keyless.trusted = false;
  cases.push_back(keyless);
  return cases;
}

FolderSnapshot::FolderSnapshot(fs::path folder) : folder_(std::move(folder)), saved_(folder_) {
  saved_ += ".saved";
  fs::remove_all(saved_);
  fs::copy(folder_, saved_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

FolderSnapshot::~FolderSnapshot() {
  std::error_code ignored;
  fs::remove_all(saved_, ignored);
}

void FolderSnapshot::restore() const {
  fs::remove_all(folder_);
  fs::copy(saved_, folder_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

}  // namespace installer::test
