#pragma once
// The vendor's public keys this build trusts: compiled in from -DVORMALIN_KIT_PUBLIC_KEYS=FILE,
// so the program's own Authenticode signature vouches for them. None without it.

#include <vector>

#include "deploy/kit_keys.h"

namespace installer {

// The keys, in the file's order.
std::vector<KitPublicKey> builtin_kit_keys();

}  // namespace installer
