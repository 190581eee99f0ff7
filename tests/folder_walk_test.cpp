// The walk to a terminal data folder: the decision at each name (the same on every
// platform, so Windows' junction cases are tried here as fixtures); the POSIX walk through
// real links is in folder_walk_posix_test.cpp.
#include "deploy/folder_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fs_error.h"
#include "deploy/terminal_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// ---------------------------------------------------------------------------------------
// The decision at one name

struct StepCase {
  const char* what;
  WalkComponent component;
  bool elevated;
  bool create;
  int hops;
  WalkStep expected;
};

class WalkStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(WalkStepTest, DecidesAsTheRulesSay) {
  const StepCase& c = GetParam();
  EXPECT_EQ(walk_step(c.component, c.elevated, c.create, c.hops), c.expected) << c.what;
}

constexpr WalkComponent FOLDER{WalkComponent::folder, false, false};
constexpr WalkComponent ABSENT{WalkComponent::absent, false, false};
constexpr WalkComponent FILE_THERE{WalkComponent::other, false, false};
constexpr WalkComponent OWN_LINK{WalkComponent::link, true, true};
constexpr WalkComponent FOREIGN_LINK{WalkComponent::link, false, true};
constexpr WalkComponent OWN_LINK_IN_FOREIGN_FOLDER{WalkComponent::link, true, false};
constexpr WalkComponent FOREIGN_LINK_IN_FOREIGN_FOLDER{WalkComponent::link, false, false};

INSTANTIATE_TEST_SUITE_P(
    FolderWalk, WalkStepTest,
    ::testing::Values(
        StepCase{"a folder is entered, whoever owns it", FOLDER, true, false, 0, WalkStep::enter},
        StepCase{"nothing there, nothing to make", ABSENT, true, false, 0, WalkStep::absent},
        StepCase{"nothing there, made by the walk", ABSENT, true, true, 0, WalkStep::create},
        StepCase{"a file where a folder belongs", FILE_THERE, true, true, 0, WalkStep::not_a_folder},
        StepCase{"a trusted link in a trusted folder", OWN_LINK, true, false, 0, WalkStep::follow},
        StepCase{"another account's link (a junction a standard user made)", FOREIGN_LINK, true, false, 0,
                 WalkStep::refuse_link},
        StepCase{"a trusted link in another account's folder (it could swap it)", OWN_LINK_IN_FOREIGN_FOLDER, true,
                 false, 0, WalkStep::refuse_link},
        StepCase{"another account's link in its own folder", FOREIGN_LINK_IN_FOREIGN_FOLDER, true, true, 0,
                 WalkStep::refuse_link},
        StepCase{"a run that is not elevated follows any link", FOREIGN_LINK_IN_FOREIGN_FOLDER, false, false, 0,
                 WalkStep::follow},
        StepCase{"the 40th link is still followed", OWN_LINK, true, false, MAX_LINK_HOPS - 1, WalkStep::follow},
        StepCase{"the 41st is a loop", OWN_LINK, true, false, MAX_LINK_HOPS, WalkStep::too_many_links},
        StepCase{"a foreign link is refused as such, even past the limit", FOREIGN_LINK, true, false, MAX_LINK_HOPS,
                 WalkStep::refuse_link}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(FolderWalk, TrustedOwnersAreTheRunningAccountAndTheSystemsOwn) {
  const std::wstring user = L"S-1-5-21-1-2-3-1001";
  const std::wstring administrators = L"S-1-5-32-544";
  struct {
    const wchar_t* owner;
    bool trusted;
  } const cases[] = {
      {L"S-1-5-21-1-2-3-1001", true},   // the token's user
      {L"S-1-5-32-544", true},          // Administrators (an elevated token's default owner)
      {L"S-1-5-18", true},              // SYSTEM
      {L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464", true},  // TrustedInstaller
      {L"S-1-5-21-1-2-3-1002", false},  // another account of the same machine
      {L"S-1-5-7", false},              // what Wine shows for a file of another Unix account
      {L"S-1-5-32-545", false},         // Users
      {L"S-1-1-0", false},              // Everyone
      {L"", false},                     // an owner that could not be read
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_trusted_owner_sid(c.owner, user, administrators), c.trusted) << std::string(c.owner, c.owner + std::wcslen(c.owner));
  EXPECT_FALSE(is_trusted_owner_sid(L"", L"", L"")) << "an unknown token trusts no unknown owner";
}

// REPARSE_DATA_BUFFER as Windows gives it for a junction or a symbolic link.
std::vector<std::byte> reparse_buffer(std::uint32_t tag, const std::wstring& substitute, std::uint32_t flags = 0) {
  const bool symlink = tag == 0xA000000C;
  const std::wstring print = L"shown";
  const std::size_t header = 8 + 8 + (symlink ? 4 : 0);
  std::vector<std::byte> data(header + (substitute.size() + print.size()) * 2);
  const auto put16 = [&](std::size_t at, std::uint16_t value) { std::memcpy(data.data() + at, &value, 2); };
  const auto put32 = [&](std::size_t at, std::uint32_t value) { std::memcpy(data.data() + at, &value, 4); };
  put32(0, tag);
  put16(4, static_cast<std::uint16_t>(data.size() - 8));
  put16(8, 0);
  put16(10, static_cast<std::uint16_t>(substitute.size() * 2));
  put16(12, static_cast<std::uint16_t>(substitute.size() * 2));
  put16(14, static_cast<std::uint16_t>(print.size() * 2));
  if (symlink) put32(16, flags);
  std::size_t at = header;
  for (const std::wstring* text : {&substitute, &print}) {
    for (const wchar_t c : *text) put16((at += 2) - 2, static_cast<std::uint16_t>(c));  // UTF-16, as Windows keeps it
  }
  return data;
}

TEST(FolderWalk, ALinksTargetIsReadForTheWalkOrNotAtAll) {
  constexpr std::uint32_t JUNCTION = 0xA0000003;
  constexpr std::uint32_t SYMLINK = 0xA000000C;
  struct {
    std::vector<std::byte> data;
    std::optional<std::wstring> target;
  } const cases[] = {
      {reparse_buffer(JUNCTION, L"\\??\\C:\\rootonly"), L"C:\\rootonly"},
      {reparse_buffer(SYMLINK, L"\\??\\D:\\Terminals\\T"), L"D:\\Terminals\\T"},
      {reparse_buffer(SYMLINK, L"..\\T.real", 1), L"..\\T.real"},  // relative to the folder holding it
      {reparse_buffer(SYMLINK, L"\\??\\UNC\\server\\share\\T"), L"\\\\server\\share\\T"},
      // A volume's GUID name is no path of names: left to the system.
      {reparse_buffer(JUNCTION, L"\\??\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\"), std::nullopt},
      {reparse_buffer(0x9000001A, L"\\??\\C:\\cloud"), std::nullopt},  // a cloud placeholder: no link
  };
  for (const auto& c : cases) EXPECT_EQ(link_target(c.data.data(), c.data.size()), c.target);

  // Data that lies about its lengths is refused, never read past its end.
  std::vector<std::byte> cut = reparse_buffer(JUNCTION, L"\\??\\C:\\rootonly");
  cut.resize(cut.size() - 20);
  EXPECT_EQ(link_target(cut.data(), cut.size()), std::nullopt);
  EXPECT_EQ(link_target(cut.data(), 10), std::nullopt);
  EXPECT_EQ(link_target(nullptr, 0), std::nullopt);
}

}  // namespace
}  // namespace installer
