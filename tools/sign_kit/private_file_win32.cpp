#include "tools/sign_kit/private_file.h"

#include <windows.h>
#include <aclapi.h>

#include <stdexcept>
#include <system_error>

#include "base/fs_error.h"
#include "base/scoped_handle_win32.h"
#include "base/small_file.h"
#include "base/text.h"
#include "tools/sign_kit/file_access_win32.h"

namespace fs = std::filesystem;

namespace installer {

namespace {

[[noreturn]] void fail(const fs::path& path, DWORD error) {
  throw std::runtime_error(file_error_message(path, std::error_code(static_cast<int>(error), std::system_category())).english());
}

// A well-known SID (SYSTEM, Administrators) in a buffer of its own.
std::vector<unsigned char> well_known_sid(WELL_KNOWN_SID_TYPE type) {
  std::vector<unsigned char> sid(SECURITY_MAX_SID_SIZE);
  DWORD size = SECURITY_MAX_SID_SIZE;
  if (!CreateWellKnownSid(type, nullptr, sid.data(), &size))
    throw std::runtime_error("a well-known SID cannot be made (error " + std::to_string(GetLastError()) + ")");
  return sid;
}

// The list of the secret key file: all rights for the account running, SYSTEM and
// Administrators, and nothing for anyone else.
class PrivateAcl {
 public:
  explicit PrivateAcl(PSID user)
      : system_(well_known_sid(WinLocalSystemSid)), administrators_(well_known_sid(WinBuiltinAdministratorsSid)) {
    const PSID sids[] = {user, system_.data(), administrators_.data()};
    DWORD size = sizeof(ACL);
    for (PSID sid : sids) size += static_cast<DWORD>(sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD)) + GetLengthSid(sid);
    buffer_.resize(size);
    bool ok = InitializeAcl(acl(), size, ACL_REVISION);
    for (PSID sid : sids) ok = ok && AddAccessAllowedAce(acl(), ACL_REVISION, FILE_ALL_ACCESS, sid);
    if (!ok) throw std::runtime_error("the key file's access control list cannot be made (error " + std::to_string(GetLastError()) + ")");
  }
  PACL acl() { return reinterpret_cast<PACL>(buffer_.data()); }

 private:
  std::vector<unsigned char> system_;
  std::vector<unsigned char> administrators_;
  std::vector<unsigned char> buffer_;
};

// Removes the file open as `file` (opened with DELETE): the one made, whatever its name
// leads to by now.
void remove_open_file(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Why the file open as `file` is not private to the account running, or nothing; a file whose
// access cannot be read is not.
std::optional<std::string> not_private(HANDLE file) {
  try {
    return readable_by_others(file_access(file), trusted_sids());
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace

void create_private_file(const fs::path& path, std::string_view bytes) {
  const CurrentUser user;
  PrivateAcl acl(user.sid());
  SECURITY_DESCRIPTOR descriptor{};
  if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorOwner(&descriptor, user.sid(), FALSE) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, acl.acl(), FALSE) ||
      !SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    throw std::runtime_error("the key file's security descriptor cannot be made (error " + std::to_string(GetLastError()) + ")");
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  // CREATE_NEW: never a file, or a link, that is there already. Not shared until it is done.
  const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE | READ_CONTROL | WRITE_DAC | DELETE, 0, &attributes,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) fail(path, GetLastError());
  // The list again, marked protected, on the handle: a folder's inheritable entries never reach it.
  DWORD error = SetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl.acl(), nullptr);
  const std::optional<std::string> why = error == ERROR_SUCCESS ? not_private(file.get()) : std::nullopt;
  if (error != ERROR_SUCCESS || why) {
    remove_open_file(file.get());
    if (why) throw std::runtime_error(path_to_utf8(path) + " could not be made private to this account: " + *why);
    fail(path, error);
  }
  DWORD written = 0;
  const bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size() && FlushFileBuffers(file.get());
  error = GetLastError();
  if (!ok) {
    remove_open_file(file.get());
    fail(path, error);
  }
}

std::string read_private_file(const fs::path& path, std::size_t cap) {
  // FILE_FLAG_OPEN_REPARSE_POINT: the file itself, never where a link leads.
  const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) fail(path, GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.get(), &info)) fail(path, GetLastError());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
    throw std::runtime_error(path_to_utf8(path) + " is a link: name the key file itself");
  if (const std::optional<std::string> why = not_private(file.get()))
    throw std::runtime_error(path_to_utf8(path) + " may be read by other accounts: " + *why +
                             ". Let only your account, SYSTEM and Administrators in (icacls FILE /inheritance:r, "
                             "then /remove the others), or make a new key");
  const SmallFile read = read_open_small_file(reinterpret_cast<std::intptr_t>(file.get()), path, cap);
  if (!read.bytes) throw std::runtime_error(read.error.english());
  return *read.bytes;
}

}  // namespace installer
