#include "deploy/kit_contents.h"

#include "base/fs_error.h"
#include "base/text.h"
#include "deploy/kit_file_reader.h"

namespace installer {

namespace {

// True when `file` holds exactly the signed bytes; `read` grows with every chunk.
bool holds_signed_bytes(const OpenKitFile& file, const ManifestEntry& signed_entry, std::uint64_t& read,
                        DeployProgress* progress, const std::atomic<bool>* cancel) {
  Sha256 hash;
  std::uint64_t size = 0;
  try {
    file.read([&](std::string_view chunk) {
      stop_if_requested(cancel);
      hash.add(chunk.data(), chunk.size());
      size += chunk.size();
      read += chunk.size();
      if (progress != nullptr) progress->bytes_copied(read);
    });
  } catch (const FsError&) {
    return false;
  }
  return size == signed_entry.size && hash.hex() == signed_entry.sha256;
}

bool is_checked(const KitSignature& signature) {
  return signature.state == SignatureState::Signed || signature.state == SignatureState::Changed;
}

}  // namespace

CheckedKit check_kit_contents(const Kit& kit, const KitSignature& signature, DeployProgress* progress,
                              const std::atomic<bool>* cancel) {
  CheckedKit checked;
  checked.files.resize(kit.files.size());
  if (!is_checked(signature)) return checked;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < kit.files.size() && i < signature.signed_files.size(); ++i)
    if (signature.signed_files[i]) total += signature.signed_files[i]->size;
  if (progress != nullptr) progress->kit_check_started(total);
  std::vector<std::string> differing;
  std::uint64_t read = 0;
  for (std::size_t i = 0; i < kit.files.size() && i < signature.signed_files.size(); ++i) {
    if (!signature.signed_files[i]) continue;
    try {
      auto file = std::make_unique<OpenKitFile>(kit.files[i].source);
      if (holds_signed_bytes(*file, *signature.signed_files[i], read, progress, cancel)) checked.files[i] = std::move(file);
      else differing.push_back(kit.files[i].entry);
    } catch (const FsError&) {
      differing.push_back(kit.files[i].entry);
    }
  }
  if (!differing.empty()) checked.refusal = files_not_as_signed(differing);
  return checked;
}

std::optional<Refusal> contents_refusal(const Kit& kit, const KitSignature& signature, const std::atomic<bool>* cancel) {
  try {
    return check_kit_contents(kit, signature, nullptr, cancel).refusal;
  } catch (const CommandCancelled&) {
    return std::nullopt;
  }
}

Message rewritten_reason(const Kit& kit, const std::filesystem::path& path) {
  for (const KitFile& file : kit.files)
    if (file.source == path) return files_not_as_signed({file.entry}).text;
  return files_not_as_signed({path_to_utf8(path.filename())}).text;
}

}  // namespace installer
