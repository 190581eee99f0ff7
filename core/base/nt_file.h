#pragma once
// Windows: files opened, examined and changed relative to an open folder handle through the
// native API (NtCreateFile with OBJECT_ATTRIBUTES.RootDirectory, NtSetInformationFile), so a
// folder renamed or swapped for a link after it was opened is never acted in by name. The one
// file layer below the Windows halves of base/durable_write.h, base/atomic_file.h,
// deploy/terminal_folder.h and deploy/terminal_lock.h.

#include <windows.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_identity.h"
#include "base/scoped_handle_win32.h"

namespace installer::nt {

// The NTSTATUS values the callers tell apart (ntstatus.h clashes with windows.h's own).
inline constexpr NTSTATUS NO_MORE_FILES = static_cast<NTSTATUS>(0x80000006L);
inline constexpr NTSTATUS NOT_IMPLEMENTED = static_cast<NTSTATUS>(0xC0000002L);
inline constexpr NTSTATUS INVALID_INFO_CLASS = static_cast<NTSTATUS>(0xC0000003L);
inline constexpr NTSTATUS INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000DL);
inline constexpr NTSTATUS NO_SUCH_FILE = static_cast<NTSTATUS>(0xC000000FL);
inline constexpr NTSTATUS ACCESS_DENIED = static_cast<NTSTATUS>(0xC0000022L);
inline constexpr NTSTATUS OBJECT_NAME_NOT_FOUND = static_cast<NTSTATUS>(0xC0000034L);
inline constexpr NTSTATUS OBJECT_NAME_COLLISION = static_cast<NTSTATUS>(0xC0000035L);
inline constexpr NTSTATUS OBJECT_PATH_NOT_FOUND = static_cast<NTSTATUS>(0xC000003AL);
inline constexpr NTSTATUS SHARING_VIOLATION = static_cast<NTSTATUS>(0xC0000043L);
inline constexpr NTSTATUS DELETE_PENDING = static_cast<NTSTATUS>(0xC0000056L);
inline constexpr NTSTATUS FILE_IS_A_DIRECTORY = static_cast<NTSTATUS>(0xC00000BAL);
inline constexpr NTSTATUS NOT_A_DIRECTORY = static_cast<NTSTATUS>(0xC0000103L);
inline constexpr NTSTATUS NOT_SUPPORTED = static_cast<NTSTATUS>(0xC00000BBL);

// An open handle, closed when it goes.
using Handle = ScopedHandle;

// Every sharing mode: the program never holds up the user's own programs.
inline constexpr ULONG SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What NtCreateFile is asked for (synchronous I/O is always added).
struct OpenRequest {
  ACCESS_MASK access = 0;
  ULONG share = SHARE_ALL;
  ULONG disposition = FILE_OPEN;  // FILE_OPEN, FILE_CREATE, FILE_OPEN_IF
  ULONG options = 0;              // FILE_DIRECTORY_FILE, FILE_NON_DIRECTORY_FILE, FILE_OPEN_REPARSE_POINT
  ULONG attributes = FILE_ATTRIBUTE_NORMAL;  // of a file it creates
};

// Opens or creates `name` (one name, no separator) inside the folder open as `folder`; an
// empty name opens the folder itself again. `outcome` gets FILE_CREATED or FILE_OPENED.
NTSTATUS open_relative(HANDLE folder, const std::wstring& name, const OpenRequest& request, Handle& opened,
                       ULONG_PTR* outcome = nullptr);

// The Windows error code of `status`, as GetLastError would give it for the Win32 call that
// does the same (a name taken is ERROR_FILE_EXISTS, as CreateFileW(CREATE_NEW) reports it).
DWORD win32_error_of(NTSTATUS status);
// The same as an error code for FsError; a name taken is std::errc::file_exists, as on POSIX.
std::error_code error_of(NTSTATUS status);

// Nothing at the name (or at a folder on the way to it).
bool is_absent(NTSTATUS status);

// What one open handle is.
struct HandleFacts {
  DWORD attributes = 0;
  DWORD reparse_tag = 0;   // when FILE_ATTRIBUTE_REPARSE_POINT is set
  std::uint64_t links = 0;  // its number of hard links
  FileIdentity identity;
};
// Gives false (GetLastError set) when the handle cannot be asked.
bool facts_of(HANDLE handle, HandleFacts& facts);

// A reparse point that stands for another name: a symbolic link or a junction (and the
// like, IsReparseTagNameSurrogate).
bool is_link(const HandleFacts& facts);
// A directory that is not a link.
bool is_plain_folder(const HandleFacts& facts);

// The attributes the folder's listing gives for `name` (a path-based look, which under Wine
// also shows a Unix symbolic link to a folder as a reparse point, where a handle opened at
// the name already is the folder it leads to). Nothing (0) when it cannot be listed.
DWORD listed_attributes(HANDLE folder, const std::wstring& name);

// Whether the owner of what `handle` (opened with READ_CONTROL) is open on is the account
// running the program: the token's user, or the token's default owner (an administrator's
// elevated token makes its files owned by the Administrators group).
bool owned_by_us(HANDLE handle);
// Whether the owner is Administrators or SYSTEM: a file an elevated run made.
bool owned_by_elevated(HANDLE handle);

// The owner of what `handle` (opened with READ_CONTROL) is open on, in its text form
// ("S-1-5-18"); empty when it cannot be read.
std::wstring owner_sid(HANDLE handle);

// The running account's SIDs in their text form: the token's user and its default owner.
struct OwnSidTexts {
  std::wstring user;
  std::wstring owner;
};
const OwnSidTexts& own_sid_texts();

// The reparse data (REPARSE_DATA_BUFFER) of the reparse point open as `handle` (opened with
// FILE_OPEN_REPARSE_POINT); empty when it cannot be read.
std::vector<std::byte> reparse_data(HANDLE handle);

// Clears the read-only attribute of the file open as `handle` (opened with READ_CONTROL and
// FILE_WRITE_ATTRIBUTES), described by `facts`; refused (false) on a file with more than one
// link or not the running account's own. False when it fails.
bool clear_read_only(HANDLE handle, const HandleFacts& facts);

// Deletes the file or empty folder open as `handle` (opened with DELETE and READ_CONTROL, and
// with FILE_WRITE_ATTRIBUTES when it may be read-only): its name goes as this handle closes,
// or where the system cannot do that, as the last handle on it closes. A read-only file
// loses the attribute first through clear_read_only (and gets it back when the deletion is
// refused); where that is refused, so is the deletion.
NTSTATUS delete_on_close(HANDLE handle, const HandleFacts& facts);

// Sets the attributes of what `handle` (opened with FILE_WRITE_ATTRIBUTES) is open on.
bool set_attributes(HANDLE handle, DWORD attributes);

// NtQueryDirectoryFile, synchronous: the next entries of the folder open as `folder`.
NTSTATUS query_directory(HANDLE folder, IO_STATUS_BLOCK& io, void* buffer, ULONG size, FILE_INFORMATION_CLASS kind,
                         const std::wstring* pattern, bool restart);

// Makes the names in the folder open as `folder` durable: FlushFileBuffers on the folder
// opened again for adding to it (a flush wants a handle that may write). Gives the failure.
std::error_code sync_folder(HANDLE folder);

// Creates `name` in `folder` exclusively as a file, open for writing and deleting and shared
// with nobody, never through a link (FILE_CREATE, FILE_OPEN_REPARSE_POINT).
NTSTATUS create_exclusive(HANDLE folder, const std::wstring& name, Handle& created);

// Removes the file this process just created and still holds, after a failure.
void discard_created(HANDLE handle) noexcept;

// Writes all of `bytes` to `handle`, at most a mebibyte a call. Gives the failure.
std::error_code write_all(HANDLE handle, const char* bytes, std::size_t size);

// Renames the file open as `handle` (opened with DELETE) to `name` inside the folder open as
// `folder`, replacing a file there.
NTSTATUS rename_to(HANDLE handle, HANDLE folder, const std::wstring& name);

}  // namespace installer::nt
