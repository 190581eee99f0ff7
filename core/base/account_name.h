#pragma once
// The name of the account that owns a file, for messages that tell the user whose it is.

#include <cstdint>
#include <string>

namespace installer {

// The account that owns the file open as `handle` (a file descriptor on POSIX, a HANDLE
// opened with READ_CONTROL on Windows): its user name (getpwuid_r), or its number when the
// system has no name for it; on Windows DOMAIN\name (LookupAccountSid), or the SID as text.
// Empty when the owner cannot be asked. Never throws.
std::string owner_account_name(std::intptr_t handle);

}  // namespace installer
