#pragma once
// The line under the Installation tab's list that says which kit this is, from its signature
// and sizes (no hashing): "Kit 2.3 · signed by Vormalin", "Kit not signed", ...

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "deploy/kit_signature.h"

namespace installer {

// The line for `signature`; empty for a build that trusts no key (nothing is checked).
QString kit_line(const KitSignature& signature);

// The entries of a signed kit's lists that lie outside the signed kit (added, or redirected to
// another source), with their category, in the kit's order; none unless the kit is Changed.
std::vector<std::pair<Category, std::string>> entries_outside_signed_kit(const Kit& kit, const KitSignature& signature);

}  // namespace installer
