// The signing tool's secret key file on Windows: access lists built with the system's own
// calls judged as they grant; the list keygen writes read back from the file and judged
// private; a file Everyone may read refused; and the tool itself, run with folder and file
// names outside any ANSI code page, making a key and a signature that holds.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/program_dir.h"
#include "base/scoped_handle_win32.h"
#include "base/text.h"
#include "deploy/kit_keys.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/windows_accounts.h"
#include "base/environment_variable.h"
#include "tools/sign_kit/file_access_win32.h"
#include "tools/sign_kit/private_file.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};
using LocalMemory = std::unique_ptr<void, LocalFreer>;

LocalMemory sid_of(const std::string& text) {
  PSID sid = nullptr;
  EXPECT_TRUE(ConvertStringSidToSidW(path_from_utf8(text).c_str(), &sid)) << text;
  return LocalMemory(sid);
}

struct Ace {
  bool allow;
  std::string sid;
  DWORD mask;
  DWORD flags = 0;
};

// An access list made in memory with the system's calls.
std::vector<unsigned char> acl_of(const std::vector<Ace>& aces) {
  std::vector<unsigned char> buffer(4096);
  auto* acl = reinterpret_cast<PACL>(buffer.data());
  EXPECT_TRUE(InitializeAcl(acl, static_cast<DWORD>(buffer.size()), ACL_REVISION));
  for (const Ace& ace : aces) {
    const LocalMemory sid = sid_of(ace.sid);
    if (ace.allow) EXPECT_TRUE(AddAccessAllowedAceEx(acl, ACL_REVISION, ace.flags, ace.mask, sid.get()));
    else EXPECT_TRUE(AddAccessDeniedAceEx(acl, ACL_REVISION, ace.flags, ace.mask, sid.get()));
  }
  return buffer;
}

std::string me() { return sid_text(CurrentUser().sid()); }

TEST(SecretKeyAccess, ListsMadeByTheSystemAreJudgedAsTheyGrant) {
  const std::vector<Ace> mine = {{true, me(), FILE_ALL_ACCESS}, {true, "S-1-5-18", FILE_ALL_ACCESS},
                                 {true, "S-1-5-32-544", FILE_ALL_ACCESS}};
  struct Case {
    const char* name;
    std::vector<Ace> extra;
    const char* refused_sid;  // nullptr: private
  };
  const std::vector<Case> cases = {
      {"the account, SYSTEM and Administrators", {}, nullptr},
      {"Everyone reads", {{true, "S-1-1-0", FILE_GENERIC_READ}}, "S-1-1-0"},
      {"Users, GENERIC_READ", {{true, "S-1-5-32-545", GENERIC_READ}}, "S-1-5-32-545"},
      {"Authenticated Users, the data", {{true, "S-1-5-11", FILE_READ_DATA}}, "S-1-5-11"},
      {"another user, everything", {{true, "S-1-5-21-7-7-7-1001", FILE_ALL_ACCESS}}, "S-1-5-21-7-7-7-1001"},
      {"Everyone denied", {{false, "S-1-1-0", FILE_ALL_ACCESS}}, nullptr},
      {"Everyone, for files below only", {{true, "S-1-1-0", FILE_GENERIC_READ, OBJECT_INHERIT_ACE | INHERIT_ONLY_ACE}},
       nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::vector<Ace> aces = mine;
    aces.insert(aces.end(), each.extra.begin(), each.extra.end());
    const std::vector<unsigned char> acl = acl_of(aces);
    const std::vector<AccessEntry> entries = access_entries(*reinterpret_cast<const ACL*>(acl.data()));
    ASSERT_EQ(entries.size(), aces.size());
    EXPECT_EQ(entries[0].sid, me());
    const std::optional<std::string> why = readable_by_others({me(), entries}, trusted_sids());
    if (each.refused_sid == nullptr) {
      EXPECT_FALSE(why) << *why;
    } else {
      ASSERT_TRUE(why);
      EXPECT_NE(why->find(each.refused_sid), std::string::npos) << *why;
    }
  }
}

// Adds an entry that lets Everyone read the file, through its handle.
void let_everyone_read(const fs::path& path) {
  const ScopedHandle file(CreateFileW(path.c_str(), READ_CONTROL | WRITE_DAC, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(file);
  PACL current = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &current, nullptr,
                            &descriptor), ERROR_SUCCESS);
  const LocalMemory owned_descriptor(descriptor);
  EXPLICIT_ACCESSW entry{};
  entry.grfAccessPermissions = FILE_GENERIC_READ;
  entry.grfAccessMode = GRANT_ACCESS;
  entry.grfInheritance = NO_INHERITANCE;
  BuildTrusteeWithNameW(&entry.Trustee, const_cast<wchar_t*>(L"Everyone"));
  PACL changed = nullptr;
  ASSERT_EQ(SetEntriesInAclW(1, &entry, current, &changed), ERROR_SUCCESS);
  const LocalMemory owned_list(changed);
  ASSERT_EQ(SetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, changed, nullptr),
            ERROR_SUCCESS);
}

TEST(SecretKeyFile, IsMadePrivateToTheAccountAndReadBack) {
  test::TempDir dir;
  ASSERT_TRUE(test::close_folder_to_others(dir.path()));
  const fs::path key = dir / L"kit-key.secret";
  create_private_file(key, "sealed key");

  const ScopedHandle file(CreateFileW(key.c_str(), READ_CONTROL, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(file);
  const FileAccess access = file_access(file.get());
  EXPECT_EQ(access.owner, me());
  ASSERT_TRUE(access.entries);
  EXPECT_FALSE(readable_by_others(access, trusted_sids()));
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                            &descriptor), ERROR_SUCCESS);
  const LocalMemory owned(descriptor);
  for (DWORD index = 0; index < dacl->AceCount; ++index) {
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(dacl, index, &ace));
    EXPECT_EQ(static_cast<ACE_HEADER*>(ace)->AceFlags & INHERITED_ACE, 0) << "entry " << index << " is inherited";
  }
  if (!test::under_wine()) {  // Wine makes its lists from the Unix modes, without the flag
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
    EXPECT_TRUE(control & SE_DACL_PROTECTED);
  }
  EXPECT_EQ(read_private_file(key, 1024), "sealed key");
  EXPECT_THROW(create_private_file(key, "another"), std::runtime_error);
  EXPECT_EQ(read_private_file(key, 1024), "sealed key");
}

TEST(SecretKeyFile, OneEveryoneMayReadIsRefused) {
  test::TempDir dir;
  ASSERT_TRUE(test::close_folder_to_others(dir.path()));
  const fs::path key = dir / L"kit-key.secret";
  create_private_file(key, "sealed key");
  let_everyone_read(key);
  try {
    read_private_file(key, 1024);
    ADD_FAILURE() << "a key file Everyone may read was read";
  } catch (const std::runtime_error& refusal) {
    const std::string text = refusal.what();
    EXPECT_NE(text.find("may be read by other accounts"), std::string::npos) << text;
    EXPECT_NE(text.find("S-1-1-0"), std::string::npos) << text;
  }
}

TEST(SecretKeyFile, UnderWineNoKeyIsWrittenWhereItCannotBePrivate) {
  if (!test::under_wine()) GTEST_SKIP() << "Windows keeps the folder's entries out of a protected list";
  // Wine takes the folder's inheritable entries into the new file's list: one that lets
  // Everyone read makes the file readable by Everyone, and the key is not written there.
  test::TempDir dir;
  const fs::path key = dir / L"kit-key.secret";
  EXPECT_THROW(create_private_file(key, "sealed key"), std::runtime_error);
  EXPECT_FALSE(fs::exists(key));
}

TEST(SignKitTool, ReadsItsEnvironmentAsWideText) {
  // A value longer than the first buffer tried, in two scripts; a path; an empty value; none.
  std::wstring long_value;
  for (int i = 0; i < 60; ++i) long_value += L"ключ鍵";
  for (const wchar_t* value : {long_value.c_str(), L"C:\\Users\\Сергей\\kit", L"", static_cast<const wchar_t*>(nullptr)}) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"VORMALIN_TEST_VALUE", value));
    const std::optional<std::string> read = read_environment_variable("VORMALIN_TEST_VALUE");
    if (value == nullptr) {
      EXPECT_FALSE(read);
    } else {
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, path_to_utf8(fs::path(value)));
    }
  }
}

struct ToolRun {
  DWORD status = 0;
  std::string output;  // standard output and error together, as the bytes written
};

// Runs the signing tool beside this test program with `arguments`, its output through a pipe.
ToolRun run_tool(const std::vector<std::wstring>& arguments) {
  std::wstring command = L"\"" + (resolve_program_dir() / L"vormalin-sign-kit.exe").wstring() + L"\"";
  for (const std::wstring& argument : arguments) command += L" \"" + argument + L"\"";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  EXPECT_TRUE(CreatePipe(&read_end, &write_end, &inherit, 0));
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = write_end;
  startup.hStdError = write_end;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(write_end);
  ToolRun run;
  if (!started) {
    CloseHandle(read_end);
    ADD_FAILURE() << "the tool did not start (error " << GetLastError() << ")";
    return run;
  }
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(read_end, buffer, sizeof buffer, &count, nullptr) && count > 0) run.output.append(buffer, count);
  CloseHandle(read_end);
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return run;
}

TEST(SignKitTool, MakesAKeyAndSignsUnderNamesOutsideTheCodePage) {
  test::TempDir dir;
  const fs::path root = dir / L"Сергей";
  const fs::path keys = root / L"ключи";
  const fs::path kit = root / L"キット";
  fs::create_directories(keys);
  fs::create_directories(kit);
  ASSERT_TRUE(test::close_folder_to_others(keys));
  const fs::path passphrase = root / L"пароль.txt";
  test::write_bytes(passphrase, "a long passphrase\r\n");
  ASSERT_TRUE(SetEnvironmentVariableW(L"VORMALIN_KIT_KEY_PASSWORD_FILE", passphrase.c_str()));

  const ToolRun keygen = run_tool({L"keygen", keys.wstring()});
  ASSERT_EQ(keygen.status, 0u) << keygen.output;
  const fs::path secret = keys / L"kit-key.secret";
  EXPECT_NE(keygen.output.find(path_to_utf8(secret)), std::string::npos) << keygen.output;

  test::write_bytes(kit / "installer_config.json",
                    R"({"experts": ["Советник.ex5"], "indicators": [], "scripts": [], "templates": ["チャート.tpl"]})");
  test::write_bytes(kit / L"Советник.ex5", "expert");
  test::write_bytes(kit / L"チャート.tpl", "chart");
  ASSERT_TRUE(SetEnvironmentVariableW(L"VORMALIN_KIT_KEY", secret.c_str()));
  const ToolRun sign = run_tool({L"sign", kit.wstring(), L"--version", L"2.3"});
  ASSERT_EQ(sign.status, 0u) << sign.output;
  EXPECT_NE(sign.output.find(path_to_utf8(kit / "kit-manifest.json")), std::string::npos) << sign.output;

  const std::string manifest = test::read_bytes(kit / "kit-manifest.json");
  const std::string signature = test::read_bytes(kit / "kit-manifest.sig");
  const std::optional<KitPublicKey> key = parse_kit_key(test::read_bytes(keys / "kit-key.pub"));
  ASSERT_TRUE(key);
  EXPECT_TRUE(signature_holds(manifest, signature, *key));
  EXPECT_NE(manifest.find("Советник.ex5"), std::string::npos) << manifest;

  let_everyone_read(secret);
  const ToolRun refused = run_tool({L"sign", kit.wstring()});
  EXPECT_EQ(refused.status, 1u) << refused.output;
  EXPECT_NE(refused.output.find(path_to_utf8(secret) + " may be read by other accounts"), std::string::npos)
      << refused.output;
  EXPECT_EQ(test::read_bytes(kit / "kit-manifest.json"), manifest);
}

}  // namespace
}  // namespace installer
