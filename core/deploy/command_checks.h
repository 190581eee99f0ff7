#pragma once
// The checks before INSTALL FILES and UNINSTALL FILES, and their texts: the window shows them
// in its boxes (in the user's language), the command line prints them (in English). Also
// what a saved list will meet at the next install, for the box of SAVE SETTINGS.

#include <optional>
#include <string>

#include "base/message.h"
#include "deploy/deploy.h"
#include "deploy/kit.h"

namespace installer {

struct Refusal {
  Message title;  // the window's box title: "Invalid File Names" or "Missing Files"
  Message text;
  std::string code;  // for scripts (--json): "refused_entries" or "missing_files"
};

// The first check the kit fails before `command`, in this order: entries that are not file
// names inside the program folder (both commands), then absent kit files (install only).
// Nothing when the command may go on.
std::optional<Refusal> refusal_before(DeployCommand command, const Kit& kit);

// What INSTALL FILES will refuse in this kit, one paragraph per kind, for the user who just
// saved the lists; nothing when an install would pass both checks.
std::optional<Message> install_warnings(const Kit& kit);

}  // namespace installer
