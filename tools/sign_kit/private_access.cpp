#include "tools/sign_kit/private_access.h"

#include <algorithm>
#include <cstdio>

namespace installer {

namespace {

std::string hex(std::uint32_t mask) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(mask));
  return text;
}

}  // namespace

std::optional<std::string> readable_by_others(const FileAccess& access, const std::vector<std::string>& trusted) {
  const auto is_trusted = [&trusted](const std::string& sid) {
    return std::find(trusted.begin(), trusted.end(), sid) != trusted.end();
  };
  if (!access.entries) return "its access control list is empty (NULL): every account may read it";
  if (!is_trusted(access.owner))
    return "it is owned by another account (" + access.owner + "), which may always open it to others";
  for (const AccessEntry& entry : *access.entries) {
    if (entry.inherit_only || entry.kind == AccessEntry::deny) continue;
    if (entry.kind == AccessEntry::other) return "its access control list holds an entry of a kind not known here";
    if ((entry.mask & READING_RIGHTS) != 0 && !is_trusted(entry.sid) && entry.sid != SID_OWNER_RIGHTS)
      return "its access control list lets " + entry.sid + " read it (rights " + hex(entry.mask) + ")";
  }
  return std::nullopt;
}

}  // namespace installer
