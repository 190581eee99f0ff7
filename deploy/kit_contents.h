#pragma once
// Whether the kit files hold the bytes the vendor signed: each read once, whole, and hashed,
// before the first terminal of an install is touched.

#include <atomic>
#include <optional>

#include "deploy/command_checks.h"
#include "deploy/kit.h"
#include "deploy/kit_signature.h"

namespace installer {

// The refusal (code "kit_files_changed", naming each file) when a signed kit file's size or
// SHA-256 is not the signed one or it cannot be read; nothing when every one matches, or the
// kit is not Signed or Changed. Entries the manifest does not name are not read. Stops with
// nothing when `cancel` is set between chunks. Never throws for the file system's sake.
std::optional<Refusal> contents_refusal(const Kit& kit, const KitSignature& signature,
                                        const std::atomic<bool>* cancel = nullptr);

}  // namespace installer
