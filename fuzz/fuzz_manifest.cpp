// Any bytes as kit-manifest.json (the parser runs only on signed bytes, but a vendor's tool or
// a leaked key could sign anything). A manifest it takes meets its own rules and reads back
// the same after serialize_manifest.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "deploy/kit_manifest.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_manifest: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<installer::KitManifest> manifest = installer::parse_manifest(bytes);
  if (!manifest) return 0;
  if (!installer::is_kit_version(manifest->version)) fail("a manifest with a version it should refuse");
  for (const installer::ManifestEntry& entry : manifest->entries) {
    if (entry.sha256.size() != 64 || entry.target.empty() || entry.source.empty()) fail("an entry it should refuse");
  }
  if (installer::parse_manifest(installer::serialize_manifest(*manifest)) != manifest)
    fail("a manifest does not read back as written");
  return 0;
}
