#include "deploy/kit_contents.h"

#include "base/fs_error.h"
#include "deploy/kit_file_reader.h"

namespace installer {

namespace {

struct Stopped {};

// True when the file at `file.source` holds exactly the signed bytes.
bool holds_signed_bytes(const KitFile& file, const ManifestEntry& signed_entry, const std::atomic<bool>* cancel) {
  Sha256 hash;
  std::uint64_t size = 0;
  try {
    read_kit_file(file.source, [&](std::string_view chunk) {
      if (cancel != nullptr && cancel->load()) throw Stopped{};
      hash.add(chunk.data(), chunk.size());
      size += chunk.size();
    });
  } catch (const FsError&) {
    return false;
  }
  return size == signed_entry.size && hash.hex() == signed_entry.sha256;
}

}  // namespace

std::optional<Refusal> contents_refusal(const Kit& kit, const KitSignature& signature, const std::atomic<bool>* cancel) {
  if (signature.state != SignatureState::Signed && signature.state != SignatureState::Changed) return std::nullopt;
  std::vector<std::string> differing;
  try {
    for (std::size_t i = 0; i < kit.files.size() && i < signature.signed_files.size(); ++i) {
      if (signature.signed_files[i] && !holds_signed_bytes(kit.files[i], *signature.signed_files[i], cancel))
        differing.push_back(kit.files[i].entry);
    }
  } catch (const Stopped&) {
    return std::nullopt;
  }
  if (differing.empty()) return std::nullopt;
  return files_not_as_signed(differing);
}

}  // namespace installer
