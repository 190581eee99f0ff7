#include "support/windows_accounts.h"

#include <windows.h>
#include <aclapi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace installer::test {

namespace {

// Wine's own: the Unix path of a Windows path (the text is freed with HeapFree).
using UnixNameOf = char*(__cdecl*)(const wchar_t*);

std::optional<std::string> unix_path(const fs::path& path) {
  // Through void*: a FARPROC takes no arguments, this one does.
  const auto convert = reinterpret_cast<UnixNameOf>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (convert == nullptr) return std::nullopt;
  char* name = convert(fs::absolute(path).c_str());
  if (name == nullptr) return std::nullopt;
  std::string text(name);
  HeapFree(GetProcessHeap(), 0, name);
  return text;
}

std::wstring widened(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// Runs a Unix program: Wine starts Unix executables as it starts Windows ones, but gives no
// handle to wait on, so the program is done once `done` tells its effect (within 10 s).
bool run_unix(const std::vector<std::string>& programs, const std::vector<std::string>& arguments,
              const std::function<bool()>& done) {
  // Debian keeps some tools in /bin, some in /usr/bin.
  std::wstring program;
  for (const std::string& candidate : programs) {
    std::wstring windows_name = L"Z:" + widened(candidate);
    for (wchar_t& c : windows_name)
      if (c == L'/') c = L'\\';
    if (GetFileAttributesW(windows_name.c_str()) != INVALID_FILE_ATTRIBUTES) {
      program = windows_name;
      break;
    }
  }
  if (program.empty()) return false;
  std::wstring command = L"\"" + program + L"\"";
  for (const std::string& argument : arguments) command += L" \"" + widened(argument) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  for (int waited = 0; waited < 10000; waited += 20) {
    if (done()) return true;
    Sleep(20);
  }
  return false;
}

// Whether the owner of `path` is this account's user.
bool owned_by_this_user(const fs::path& path) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                            &descriptor) != ERROR_SUCCESS)
    return false;
  HANDLE token = nullptr;
  bool mine = false;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    char buffer[256];
    DWORD size = 0;
    if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size))
      mine = EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid);
    CloseHandle(token);
  }
  LocalFree(descriptor);
  return mine;
}

// Whether the list of `path` lets Everyone in at all.
bool open_to_everyone(const fs::path& path) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list, nullptr,
                            &descriptor) != ERROR_SUCCESS)
    return true;
  bool open = list == nullptr;
  unsigned char world[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof world;
  CreateWellKnownSid(WinWorldSid, nullptr, world, &size);
  for (DWORD index = 0; list != nullptr && index < list->AceCount; ++index) {
    void* ace = nullptr;
    if (GetAce(list, index, &ace) && static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE)
      open = open || EqualSid(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, world);
  }
  LocalFree(descriptor);
  return open;
}

// Whether this account may no longer change `path`: create inside a folder, open a file for writing.
bool writes_refused(const fs::path& path) {
  const bool folder = fs::is_directory(path);
  // A name of its own each time: a probe made just before the change took hold may stay.
  static int probes = 0;
  const fs::path probe = folder ? path / (L"write-probe-" + std::to_wstring(++probes)) : path;
  HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, folder ? CREATE_NEW : OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    if (folder) DeleteFileW(probe.c_str());
    return false;
  }
  return GetLastError() == ERROR_ACCESS_DENIED;
}

// Adds an access control entry that denies this account the writes (Windows); gives the
// security descriptor that held the list before, to put back.
PSECURITY_DESCRIPTOR deny_writes_by_acl(const fs::path& path) {
  PACL current = nullptr;
  PSECURITY_DESCRIPTOR saved = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &current,
                            nullptr, &saved) != ERROR_SUCCESS)
    return nullptr;
  EXPLICIT_ACCESSW entry{};
  entry.grfAccessPermissions = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | DELETE | FILE_DELETE_CHILD;
  entry.grfAccessMode = DENY_ACCESS;
  entry.grfInheritance = NO_INHERITANCE;
  BuildTrusteeWithNameW(&entry.Trustee, const_cast<wchar_t*>(L"CURRENT_USER"));
  PACL changed = nullptr;
  const bool done = SetEntriesInAclW(1, &entry, current, &changed) == ERROR_SUCCESS &&
                    SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT,
                                          DACL_SECURITY_INFORMATION, nullptr, nullptr, changed, nullptr) == ERROR_SUCCESS;
  LocalFree(changed);
  if (done) return saved;
  LocalFree(saved);
  return nullptr;
}

void restore_acl(const fs::path& path, PSECURITY_DESCRIPTOR saved) {
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  if (GetSecurityDescriptorDacl(saved, &present, &list, &defaulted))
    SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                          nullptr, list, nullptr);
  LocalFree(saved);
}

}  // namespace

bool under_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

bool make_folder_link(const fs::path& link, const fs::path& target) {
  if (under_wine()) {
    const auto unix_link = unix_path(link);
    const auto unix_target = unix_path(target);
    return unix_link && unix_target && run_unix({"/bin/ln", "/usr/bin/ln"}, {"-s", *unix_target, *unix_link}, [&] {
             const DWORD attributes = GetFileAttributesW(link.c_str());
             return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
           });
  }
  return CreateSymbolicLinkW(link.c_str(), target.c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

bool remove_folder_link(const fs::path& link) {
  if (under_wine()) {
    const auto unix_link = unix_path(link);
    return unix_link && run_unix({"/bin/rm", "/usr/bin/rm"}, {"-f", *unix_link}, [&] {
             return GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES;
           });
  }
  return RemoveDirectoryW(link.c_str()) != 0;
}

bool give_to_another_account(const fs::path& path) {
  if (!under_wine()) return false;  // Windows needs the restore privilege to name another owner
  const auto unix_name = unix_path(path);
  return unix_name && run_unix({"/bin/chown", "/usr/bin/chown"}, {"-h", "4242:4242", *unix_name},
                               [&] { return !owned_by_this_user(path); });
}

bool close_folder_to_others(const fs::path& path) {
  if (!under_wine()) return true;
  const auto unix_name = unix_path(path);
  return unix_name && run_unix({"/bin/chmod", "/usr/bin/chmod"}, {"700", *unix_name}, [&] { return !open_to_everyone(path); });
}

WritesDenied::WritesDenied(const fs::path& path) : path_(path) {
  if (under_wine()) {
    const auto unix_name = unix_path(path);
    if (!unix_name || !run_unix({"/usr/bin/chattr", "/bin/chattr"}, {"+i", *unix_name}, [&] { return writes_refused(path); }))
      return;
  } else {
    saved_descriptor_ = deny_writes_by_acl(path);
    if (saved_descriptor_ == nullptr) return;
  }
  active_ = writes_refused(path);
}

WritesDenied::~WritesDenied() {
  if (under_wine()) {
    if (const auto unix_name = unix_path(path_); unix_name)
      run_unix({"/usr/bin/chattr", "/bin/chattr"}, {"-i", *unix_name}, [&] { return !writes_refused(path_); });
  } else if (saved_descriptor_ != nullptr) {
    restore_acl(path_, saved_descriptor_);
  }
}

}  // namespace installer::test
