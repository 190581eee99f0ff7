#pragma once
// Windows: the access of a file read from its open handle and the SIDs trusted with a secret
// key, for private_file_win32.cpp and its tests.

#include <windows.h>

#include <string>
#include <vector>

#include "tools/sign_kit/private_access.h"

namespace installer {

// The entries of `acl` as plain values (its SIDs as text). Allow entries and their callback
// form are `allow`, every deny form `deny`, any other kind `other`.
std::vector<AccessEntry> access_entries(const ACL& acl);

// The owner and discretionary list of the file open as `file` (opened with READ_CONTROL).
// Throws std::runtime_error when they cannot be read.
FileAccess file_access(HANDLE file);

// The SID of the account this process runs as (its token's user). Throws std::runtime_error
// when the token cannot be asked.
class CurrentUser {
 public:
  CurrentUser();
  PSID sid() const;

 private:
  std::vector<unsigned char> token_user_;  // a TOKEN_USER and the SID after it
};

// The account this process runs as, SYSTEM and Administrators.
std::vector<std::string> trusted_sids();

// The SID as text ("S-1-5-18").
std::string sid_text(PSID sid);

}  // namespace installer
