#pragma once
// Whether a Windows access control list keeps a file to its own account: the decision alone,
// on plain values, so that it is checked on every platform. The Windows half reads the lists
// from an open file (private_file_win32.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace installer {

inline constexpr const char* SID_SYSTEM = "S-1-5-18";
inline constexpr const char* SID_ADMINISTRATORS = "S-1-5-32-544";
inline constexpr const char* SID_OWNER_RIGHTS = "S-1-3-4";  // stands for the file's owner

// One access control entry: its kind, the SID it names (as text, "S-1-1-0") and its mask.
// An entry marked inherit-only applies to the objects below a folder, not to the file.
struct AccessEntry {
  enum Kind { allow, deny, other } kind = allow;
  std::string sid;
  std::uint32_t mask = 0;
  bool inherit_only = false;
};

// The rights that read a file or lead to reading it: its data (FILE_READ_DATA, which every
// read right holds), the generic and maximum rights, and the right to change its access
// list or owner, with which any account grants itself the rest.
inline constexpr std::uint32_t READING_RIGHTS = 0x00000001u     // FILE_READ_DATA
                                              | 0x80000000u     // GENERIC_READ
                                              | 0x10000000u     // GENERIC_ALL
                                              | 0x02000000u     // MAXIMUM_ALLOWED
                                              | 0x00040000u     // WRITE_DAC
                                              | 0x00080000u;    // WRITE_OWNER

// A file's owner and discretionary access control list (nothing: a NULL list, which lets
// every account in).
struct FileAccess {
  std::string owner;
  std::optional<std::vector<AccessEntry>> entries;
};

// Why accounts other than `trusted` may read a file of this access, or nothing when none
// may. `trusted` are the SIDs that may (the account running, SYSTEM, Administrators). Refused:
// a NULL list; an owner outside `trusted` (an owner may always change the list); an entry
// that allows any of READING_RIGHTS to a SID outside `trusted` and the owner's stand-in, or
// whose kind is not known. Deny entries are passed over: that nothing is allowed is what
// counts, so their order never matters.
std::optional<std::string> readable_by_others(const FileAccess& access, const std::vector<std::string>& trusted);

}  // namespace installer
