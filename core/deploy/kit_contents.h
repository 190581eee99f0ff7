#pragma once
// Whether the kit files hold the bytes the vendor signed: each opened once, read whole and
// hashed through its handle on the install's own thread, before the first terminal of an
// install is touched; the same handles then feed every terminal's copy (DeployOptions::opened).

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "deploy/command_checks.h"
#include "deploy/deploy_progress.h"
#include "deploy/kit.h"
#include "deploy/kit_file_reader.h"
#include "deploy/kit_signature.h"

namespace installer {

struct CheckedKit {
  // The signed kit files, open (Kit::files order); null where the manifest names no such file
  // or the kit is not Signed or Changed.
  std::vector<std::unique_ptr<OpenKitFile>> files;
  // Code "kit_files_changed", naming each signed file whose size or SHA-256 is not the signed
  // one or that cannot be opened or read; nothing when every one matches.
  std::optional<Refusal> refusal;
};

// Opens and hashes every signed kit file of a Signed or Changed kit (nothing for any other
// state). `progress` hears kit_check_started with the bytes to read, then bytes_copied with
// the bytes read so far. Throws CommandCancelled when `cancel` is set between chunks. Never
// throws for the file system's sake.
CheckedKit check_kit_contents(const Kit& kit, const KitSignature& signature, DeployProgress* progress = nullptr,
                              const std::atomic<bool>* cancel = nullptr);

// check_kit_contents' refusal alone, the files closed again; nothing when stopped by `cancel`.
std::optional<Refusal> contents_refusal(const Kit& kit, const KitSignature& signature,
                                        const std::atomic<bool>* cancel = nullptr);

// The reason a terminal's copy of the kit file at `path` failed because the file was
// rewritten while it was copied: the entry of `kit` it belongs to, as not the file signed.
Message rewritten_reason(const Kit& kit, const std::filesystem::path& path);

}  // namespace installer
