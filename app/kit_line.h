#pragma once
// The line under the Installation tab's list that says which kit this is, from its signature
// and sizes (no hashing): "Kit 2.3 · signed by Vormalin", "Kit not signed", ...

#include <QString>

#include "deploy/kit_signature.h"

namespace installer {

// The line for `signature`; empty for a build that trusts no key (nothing is checked).
QString kit_line(const KitSignature& signature);

}  // namespace installer
