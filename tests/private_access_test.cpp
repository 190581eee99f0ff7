// The decision whether a secret key file's access list keeps it to its own account, on a
// table of lists: the account running, SYSTEM and Administrators may read it; any read right
// for anyone else, a NULL list or an owner elsewhere is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sign_kit/private_access.h"

namespace installer {
namespace {

constexpr const char* ME = "S-1-5-21-1-2-3-1000";
constexpr const char* OTHER_USER = "S-1-5-21-1-2-3-1001";
constexpr const char* EVERYONE = "S-1-1-0";
constexpr const char* USERS = "S-1-5-32-545";
constexpr const char* AUTHENTICATED_USERS = "S-1-5-11";
constexpr std::uint32_t FILE_ALL_ACCESS_MASK = 0x001F01FF;
constexpr std::uint32_t FILE_GENERIC_READ_MASK = 0x00120089;
constexpr std::uint32_t FILE_GENERIC_WRITE_MASK = 0x00120116;  // no FILE_READ_DATA in it
constexpr std::uint32_t READ_ATTRIBUTES_ONLY = 0x00120080;     // FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE

AccessEntry allow(const char* sid, std::uint32_t mask) { return {AccessEntry::allow, sid, mask, false}; }

std::vector<AccessEntry> mine() {
  return {allow(ME, FILE_ALL_ACCESS_MASK), allow(SID_SYSTEM, FILE_ALL_ACCESS_MASK),
          allow(SID_ADMINISTRATORS, FILE_ALL_ACCESS_MASK)};
}

std::vector<AccessEntry> mine_and(AccessEntry extra) {
  std::vector<AccessEntry> entries = mine();
  entries.push_back(std::move(extra));
  return entries;
}

struct Case {
  const char* name;
  FileAccess access;
  const char* refusal;  // a part of the reason, or nullptr for private
};

TEST(PrivateAccess, JudgesEachListOnTheRightsItGivesToOthers) {
  const std::vector<Case> cases = {
      {"the account, SYSTEM and Administrators", {ME, mine()}, nullptr},
      {"owned by Administrators", {SID_ADMINISTRATORS, mine()}, nullptr},
      {"the owner's stand-in", {ME, mine_and(allow(SID_OWNER_RIGHTS, FILE_ALL_ACCESS_MASK))}, nullptr},
      {"a NULL list", {ME, std::nullopt}, "NULL"},
      {"an empty list lets no one in", {ME, std::vector<AccessEntry>{}}, nullptr},
      {"Everyone may read", {ME, mine_and(allow(EVERYONE, FILE_GENERIC_READ_MASK))}, EVERYONE},
      {"Users may read the data", {ME, mine_and(allow(USERS, 0x00000001))}, USERS},
      {"Authenticated Users, GENERIC_READ", {ME, mine_and(allow(AUTHENTICATED_USERS, 0x80000000))}, AUTHENTICATED_USERS},
      {"another user, GENERIC_ALL", {ME, mine_and(allow(OTHER_USER, 0x10000000))}, OTHER_USER},
      {"another user, MAXIMUM_ALLOWED", {ME, mine_and(allow(OTHER_USER, 0x02000000))}, OTHER_USER},
      {"another user may change the list", {ME, mine_and(allow(OTHER_USER, 0x00040000))}, OTHER_USER},
      {"another user may take the file", {ME, mine_and(allow(OTHER_USER, 0x00080000))}, OTHER_USER},
      {"Everyone may write but not read", {ME, mine_and(allow(EVERYONE, FILE_GENERIC_WRITE_MASK))}, nullptr},
      {"Everyone may read the attributes only", {ME, mine_and(allow(EVERYONE, READ_ATTRIBUTES_ONLY))}, nullptr},
      {"a deny for Everyone changes nothing",
       {ME, mine_and({AccessEntry::deny, EVERYONE, FILE_ALL_ACCESS_MASK, false})}, nullptr},
      {"a deny does not cancel a later allow",
       {ME, std::vector<AccessEntry>{{AccessEntry::deny, EVERYONE, FILE_ALL_ACCESS_MASK, false},
                                     allow(ME, FILE_ALL_ACCESS_MASK), allow(EVERYONE, FILE_GENERIC_READ_MASK)}},
       EVERYONE},
      {"inherit-only entries do not apply", {ME, mine_and({AccessEntry::allow, EVERYONE, FILE_GENERIC_READ_MASK, true})},
       nullptr},
      {"an entry of a kind not known", {ME, mine_and({AccessEntry::other, "", 0, false})}, "not known"},
      {"owned by another account", {OTHER_USER, mine()}, "owned by another account"},
  };
  const std::vector<std::string> trusted = {ME, SID_SYSTEM, SID_ADMINISTRATORS};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::optional<std::string> why = readable_by_others(each.access, trusted);
    if (each.refusal == nullptr) {
      EXPECT_FALSE(why) << *why;
    } else {
      ASSERT_TRUE(why);
      EXPECT_NE(why->find(each.refusal), std::string::npos) << *why;
    }
  }
}

}  // namespace
}  // namespace installer
