#include "tools/sign_kit/file_access_win32.h"

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <stdexcept>

#include "base/scoped_handle_win32.h"
#include "base/text.h"

namespace installer {

namespace {

AccessEntry::Kind kind_of(BYTE type) {
  switch (type) {
    case ACCESS_ALLOWED_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_ACE_TYPE:  // same layout; its condition may hold
      return AccessEntry::allow;
    case ACCESS_DENIED_ACE_TYPE:
    case ACCESS_DENIED_OBJECT_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
      return AccessEntry::deny;
    default:
      return AccessEntry::other;
  }
}

struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};

}  // namespace

std::string sid_text(PSID sid) {
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return "(a SID that cannot be written out)";
  const std::unique_ptr<wchar_t, LocalFreer> owned(text);
  return path_to_utf8(std::filesystem::path(text));
}

std::vector<AccessEntry> access_entries(const ACL& acl) {
  std::vector<AccessEntry> entries;
  for (DWORD index = 0; index < acl.AceCount; ++index) {
    void* ace = nullptr;
    if (!GetAce(const_cast<ACL*>(&acl), index, &ace)) {
      entries.push_back({AccessEntry::other, {}, 0, false});
      continue;
    }
    const auto* header = static_cast<const ACE_HEADER*>(ace);
    AccessEntry entry{kind_of(header->AceType), {}, 0, (header->AceFlags & INHERIT_ONLY_ACE) != 0};
    if (entry.kind == AccessEntry::allow) {
      auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
      entry.mask = allowed->Mask;
      entry.sid = sid_text(&allowed->SidStart);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

FileAccess file_access(HANDLE file) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const DWORD error = GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                      &owner, nullptr, &dacl, nullptr, &descriptor);
  if (error != ERROR_SUCCESS)
    throw std::runtime_error("its owner and access control list cannot be read (error " + std::to_string(error) + ")");
  const std::unique_ptr<void, LocalFreer> owned(descriptor);
  FileAccess access{owner != nullptr ? sid_text(owner) : std::string(), std::nullopt};
  if (dacl != nullptr) access.entries = access_entries(*dacl);
  return access;
}

CurrentUser::CurrentUser() {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw))
    throw std::runtime_error("the account running cannot be asked (error " + std::to_string(GetLastError()) + ")");
  const ScopedHandle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  token_user_.resize(size);
  if (size == 0 || !GetTokenInformation(token.get(), TokenUser, token_user_.data(), size, &size))
    throw std::runtime_error("the account running cannot be asked (error " + std::to_string(GetLastError()) + ")");
}

PSID CurrentUser::sid() const { return reinterpret_cast<const TOKEN_USER*>(token_user_.data())->User.Sid; }

std::vector<std::string> trusted_sids() { return {sid_text(CurrentUser().sid()), SID_SYSTEM, SID_ADMINISTRATORS}; }

}  // namespace installer
