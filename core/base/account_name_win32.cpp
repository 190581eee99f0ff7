// The Windows half of base/account_name.h.
#include "base/account_name.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <filesystem>
#include <string>

#include "base/text.h"

namespace installer {

namespace {

std::string utf8_of(const std::wstring& wide) { return path_to_utf8(std::filesystem::path(wide)); }

// "DOMAIN\name", or "name" where the domain is empty; the SID as text when it has no name.
std::string name_of(PSID sid) {
  wchar_t name[256];
  wchar_t domain[256];
  DWORD name_size = 256;
  DWORD domain_size = 256;
  SID_NAME_USE use{};
  if (LookupAccountSidW(nullptr, sid, name, &name_size, domain, &domain_size, &use) && name[0] != L'\0')
    return utf8_of(domain[0] != L'\0' ? std::wstring(domain) + L"\\" + name : std::wstring(name));
  LPWSTR text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return {};
  const std::string shown = utf8_of(text);
  LocalFree(text);
  return shown;
}

}  // namespace

std::string owner_account_name(std::intptr_t handle) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(reinterpret_cast<HANDLE>(handle), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                      nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return {};
  const std::string name = owner != nullptr ? name_of(owner) : std::string();
  LocalFree(descriptor);
  return name;
}

}  // namespace installer
