#include "base/nt_file.h"

#include <aclapi.h>
#include <sddl.h>
#include <winioctl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace installer::nt {

// Declared by the Windows driver kit, not by winternl.h; ntdll exports them.
extern "C" NTSTATUS NTAPI NtQueryDirectoryFile(HANDLE file, HANDLE event, PIO_APC_ROUTINE apc, PVOID apc_context,
                                               PIO_STATUS_BLOCK io, PVOID buffer, ULONG length,
                                               FILE_INFORMATION_CLASS kind, BOOLEAN single_entry,
                                               PUNICODE_STRING mask, BOOLEAN restart);

namespace {

constexpr auto FILE_FULL_DIRECTORY_INFORMATION_CLASS = static_cast<FILE_INFORMATION_CLASS>(2);

// The account's own SIDs, asked once: its user and the default owner of what it creates.
struct OwnSids {
  std::vector<BYTE> user;
  std::vector<BYTE> owner;
};

std::vector<BYTE> token_information(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
  DWORD size = 0;
  GetTokenInformation(token, kind, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size)) return {};
  return buffer;
}

std::vector<BYTE> copy_of(PSID sid) {
  if (sid == nullptr || !IsValidSid(sid)) return {};
  const auto* bytes = static_cast<const BYTE*>(sid);
  return std::vector<BYTE>(bytes, bytes + GetLengthSid(sid));
}

const OwnSids& own_sids() {
  static const OwnSids sids = [] {
    OwnSids own;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return own;
    const std::vector<BYTE> user = token_information(token, TokenUser);
    if (!user.empty()) own.user = copy_of(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
    const std::vector<BYTE> owner = token_information(token, TokenOwner);
    if (!owner.empty()) own.owner = copy_of(reinterpret_cast<const TOKEN_OWNER*>(owner.data())->Owner);
    CloseHandle(token);
    return own;
  }();
  return sids;
}

// A class newer than mingw-w64's enumeration knows (its values stop below 64).
FILE_INFORMATION_CLASS information_class(int value) {
  FILE_INFORMATION_CLASS kind{};
  static_assert(sizeof kind == sizeof value);
  std::memcpy(&kind, &value, sizeof kind);
  return kind;
}

bool same_sid(PSID sid, const std::vector<BYTE>& own) {
  return !own.empty() && EqualSid(sid, const_cast<BYTE*>(own.data()));
}

}  // namespace

NTSTATUS open_relative(HANDLE folder, const std::wstring& name, const OpenRequest& request, Handle& opened,
                       ULONG_PTR* outcome) {
  UNICODE_STRING object_name{};
  object_name.Buffer = const_cast<wchar_t*>(name.c_str());
  object_name.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  object_name.MaximumLength = object_name.Length;
  OBJECT_ATTRIBUTES attributes{};
  // Names compare as Win32 compares them (CreateFileW asks the same).
  InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, folder, nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE handle = nullptr;
  const NTSTATUS status =
      NtCreateFile(&handle, request.access | SYNCHRONIZE, &attributes, &io, nullptr, request.attributes,
                   request.share, request.disposition, request.options | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  if (status >= 0) opened = Handle(handle);
  if (outcome != nullptr) *outcome = io.Information;
  return status;
}

DWORD win32_error_of(NTSTATUS status) {
  if (status == OBJECT_NAME_COLLISION) return ERROR_FILE_EXISTS;
  return RtlNtStatusToDosError(status);
}

std::error_code error_of(NTSTATUS status) {
  // A name taken, as POSIX reports it: the callers tell it by that code on every platform.
  if (status == OBJECT_NAME_COLLISION) return std::make_error_code(std::errc::file_exists);
  return std::error_code(static_cast<int>(win32_error_of(status)), std::system_category());
}

bool is_absent(NTSTATUS status) {
  return status == OBJECT_NAME_NOT_FOUND || status == OBJECT_PATH_NOT_FOUND || status == NO_SUCH_FILE;
}

bool facts_of(HANDLE handle, HandleFacts& facts) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return false;
  facts.attributes = info.dwFileAttributes;
  facts.links = info.nNumberOfLinks;
  facts.identity.file = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  facts.identity.file_high = 0;
  facts.identity.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  facts.identity.modified = static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                                      info.ftLastWriteTime.dwLowDateTime);
  // The birth time as nanoseconds since 1970 (FILETIME counts 100 ns from 1601).
  const auto created = static_cast<std::int64_t>((std::uint64_t{info.ftCreationTime.dwHighDateTime} << 32) |
                                                 info.ftCreationTime.dwLowDateTime);
  facts.identity.born = created == 0 ? 0 : (created - 116444736000000000LL) * 100;
  // The whole 128-bit id where the system has it (Windows 8 and later): ReFS gives no unique
  // 64-bit file index. On NTFS the upper half is zero and the id is the index.
  FILE_ID_INFO id{};
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
    std::memcpy(&facts.identity.file, id.FileId.Identifier, sizeof facts.identity.file);
    std::memcpy(&facts.identity.file_high, id.FileId.Identifier + sizeof facts.identity.file,
                sizeof facts.identity.file_high);
  }
  facts.reparse_tag = 0;
  if (facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) facts.reparse_tag = tag.ReparseTag;
  }
  return true;
}

bool is_link(const HandleFacts& facts) {
  return (facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(facts.reparse_tag);
}

bool is_plain_folder(const HandleFacts& facts) {
  return (facts.attributes & FILE_ATTRIBUTE_DIRECTORY) && !is_link(facts);
}

NTSTATUS query_directory(HANDLE folder, IO_STATUS_BLOCK& io, void* buffer, ULONG size, FILE_INFORMATION_CLASS kind,
                         const std::wstring* pattern, bool restart) {
  UNICODE_STRING mask{};
  if (pattern != nullptr) {
    mask.Buffer = const_cast<wchar_t*>(pattern->c_str());
    mask.Length = static_cast<USHORT>(pattern->size() * sizeof(wchar_t));
    mask.MaximumLength = mask.Length;
  }
  return NtQueryDirectoryFile(folder, nullptr, nullptr, nullptr, &io, buffer, size, kind, FALSE,
                              pattern != nullptr ? &mask : nullptr, restart ? TRUE : FALSE);
}

DWORD listed_attributes(HANDLE folder, const std::wstring& name) {
  // A handle of its own: a listing's name pattern holds for the handle's life.
  Handle listing;
  if (open_relative(folder, L"", {.access = FILE_LIST_DIRECTORY, .options = FILE_DIRECTORY_FILE}, listing) < 0)
    return 0;
  alignas(8) std::byte buffer[sizeof(FILE_FULL_DIR_INFO) + 2 * MAX_PATH * sizeof(wchar_t)];
  IO_STATUS_BLOCK io{};
  if (query_directory(listing.get(), io, buffer, sizeof buffer, FILE_FULL_DIRECTORY_INFORMATION_CLASS, &name, true) < 0)
    return 0;
  return reinterpret_cast<const FILE_FULL_DIR_INFO*>(buffer)->FileAttributes;
}

bool set_attributes(HANDLE handle, DWORD attributes) {
  FILE_BASIC_INFO basic{};  // times left 0: unchanged
  basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic) != 0;
}

namespace {

// What `judge` says of the owner of what `handle` (READ_CONTROL) is open on; false when the
// owner cannot be read.
template <typename Judge>
bool owner_is(HANDLE handle, Judge&& judge) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                      &descriptor) != ERROR_SUCCESS)
    return false;
  const bool yes = owner != nullptr && judge(owner);
  LocalFree(descriptor);
  return yes;
}

// A SID in its text form ("S-1-5-18"); empty when it cannot be told.
std::wstring sid_text(PSID sid) {
  if (sid == nullptr || !IsValidSid(sid)) return {};
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return {};
  std::wstring copy(text);
  LocalFree(text);
  return copy;
}

}  // namespace

bool owned_by_us(HANDLE handle) {
  return owner_is(handle, [](PSID owner) {
    const OwnSids& own = own_sids();
    return same_sid(owner, own.user) || same_sid(owner, own.owner);
  });
}

std::wstring owner_sid(HANDLE handle) {
  std::wstring text;
  owner_is(handle, [&](PSID owner) {
    text = sid_text(owner);
    return true;
  });
  return text;
}

const OwnSidTexts& own_sid_texts() {
  static const OwnSidTexts texts{sid_text(const_cast<BYTE*>(own_sids().user.data())),
                                 sid_text(const_cast<BYTE*>(own_sids().owner.data()))};
  return texts;
}

std::vector<std::byte> reparse_data(HANDLE handle) {
  std::vector<std::byte> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD size = 0;
  if (!DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), static_cast<DWORD>(data.size()), &size,
                       nullptr))
    return {};
  data.resize(size);
  return data;
}

bool owned_by_elevated(HANDLE handle) {
  return owner_is(handle, [](PSID owner) {
    return IsWellKnownSid(owner, WinBuiltinAdministratorsSid) || IsWellKnownSid(owner, WinLocalSystemSid);
  });
}

bool clear_read_only(HANDLE handle, const HandleFacts& facts) {
  // Another name's or another account's file keeps its attributes: they are not ours to change.
  if (facts.links > 1 || !owned_by_us(handle)) return false;
  return set_attributes(handle, facts.attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
}

NTSTATUS delete_on_close(HANDLE handle, const HandleFacts& facts) {
  IO_STATUS_BLOCK io{};
  const bool read_only = facts.attributes & FILE_ATTRIBUTE_READONLY;
  // A read-only file refuses deletion: the program's own earlier copies keep the kit's
  // read-only attribute, and must not lock the terminal for every later install.
  if (read_only && !clear_read_only(handle, facts)) return ACCESS_DENIED;
  // POSIX semantics (Windows 10 1709 and later, NTFS): the name goes when this handle closes,
  // even while other handles stay open on the file or folder, as DeleteFileW does today.
  // Elsewhere (FAT, Wine) the name stays until the last handle closes.
  const FILE_INFORMATION_CLASS DISPOSITION_EX = information_class(64);  // FileDispositionInformationEx
  constexpr ULONG DELETE_POSIX = 0x1 | 0x2;  // FILE_DISPOSITION_DELETE | FILE_DISPOSITION_POSIX_SEMANTICS
  ULONG flags = DELETE_POSIX;
  NTSTATUS status = NtSetInformationFile(handle, &io, &flags, sizeof flags, DISPOSITION_EX);
  if (status == INVALID_INFO_CLASS || status == NOT_IMPLEMENTED || status == INVALID_PARAMETER ||
      status == NOT_SUPPORTED) {
    FILE_DISPOSITION_INFORMATION disposition{TRUE};
    status = NtSetInformationFile(handle, &io, &disposition, sizeof disposition, FileDispositionInformation);
  }
  if (status < 0 && read_only) set_attributes(handle, facts.attributes);
  return status;
}

std::error_code sync_folder(HANDLE folder) {
  Handle writable;
  const NTSTATUS opened = open_relative(
      folder, L"", {.access = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | SYNCHRONIZE, .options = FILE_DIRECTORY_FILE},
      writable);
  if (opened < 0) return error_of(opened);
  if (!FlushFileBuffers(writable.get())) return std::error_code(static_cast<int>(GetLastError()), std::system_category());
  return {};
}

NTSTATUS create_exclusive(HANDLE folder, const std::wstring& name, Handle& created) {
  return open_relative(folder, name,
                       {.access = GENERIC_WRITE | DELETE | FILE_READ_ATTRIBUTES,
                        .share = 0,
                        .disposition = FILE_CREATE,
                        .options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT},
                       created);
}

void discard_created(HANDLE handle) noexcept {
  HandleFacts facts;
  if (facts_of(handle, facts)) delete_on_close(handle, facts);
}

std::error_code write_all(HANDLE handle, const char* bytes, std::size_t size) {
  constexpr std::size_t MOST_AT_ONCE = 1024 * 1024;
  std::size_t written = 0;
  while (written < size) {
    DWORD chunk = 0;
    const auto request = static_cast<DWORD>(std::min(size - written, MOST_AT_ONCE));
    if (!WriteFile(handle, bytes + written, request, &chunk, nullptr))
      return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    written += chunk;
  }
  return {};
}

NTSTATUS rename_to(HANDLE handle, HANDLE folder, const std::wstring& name) {
  const std::size_t name_bytes = name.size() * sizeof(wchar_t);
  std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFORMATION, FileName) + name_bytes + sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = folder;
  rename->FileNameLength = static_cast<ULONG>(name_bytes);
  std::memcpy(rename->FileName, name.data(), name_bytes);
  IO_STATUS_BLOCK io{};
  return NtSetInformationFile(handle, &io, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
}

}  // namespace installer::nt
