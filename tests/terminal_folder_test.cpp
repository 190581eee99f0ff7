#include "deploy/terminal_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fs_error.h"
#include "base/presence.h"
#include "base/text.h"
#include "deploy/own_names.h"
#include "support/failures.h"
#include "support/file_state.h"
#include "support/files.h"
#include "support/privileges.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::tree_listing;
using test::write_bytes;

// GTEST_SKIP returns from the function it stands in, so this has to be a macro used directly in
// the test body; inside a helper function it would leave only the helper.
#define SKIP_LINK_TESTS_ON_WINDOWS()                                                                  \
  do {                                                                                                \
    if (on_windows()) GTEST_SKIP() << "symbolic links need a privilege on Windows that tests lack"; \
  } while (false)

using test::fs_error_of;
using test::on_windows;

// A fixed token makes the staged name predictable, which lets a test put a file under that name
// beforehand.
const std::string kToken(32, 'a');

// A copy as the install makes one, through the target folder's handle: staged under a
// temporary name of the run, then renamed onto the target.
void copy_file_preserving(const fs::path& source, const fs::path& target) {
  const TerminalFolder folder = TerminalFolder::open(target.parent_path());
  const fs::path staged = own_temporary_name(target.filename(), kToken, 1);
  // Stands outside the try: when the copy itself fails, create_copy has to clear up its own
  // partial file, as the tests for a failure part-way require. The target is passed along because
  // write errors are expected to name it, not the staged name.
  folder.create_copy(staged, source, target);
  try {
    folder.rename(staged, target.filename());
  } catch (...) {
    // The staged copy is complete but could not take the target's name; it is removed and the
    // rename's error goes on to the caller.
    folder.remove_file(staged);
    throw;
  }
}

// Splits the path into folder and name, because the deletion goes through an open folder and takes
// a bare name.
void delete_file(const fs::path& path) { TerminalFolder::open(path.parent_path()).remove_file(path.filename()); }

// A kit file with bytes that text handling would spoil, larger than any one copy buffer.
std::string sample_content() {
  constexpr char kSeed[] = "MZ\0\r\n\x1a\xff binary";
  // The explicit length keeps the zero byte after "MZ", where a plain C string would end; the -1
  // drops the literal's own terminator. That leaves 14 bytes.
  std::string content(kSeed, sizeof kSeed - 1);
  while (content.size() < 3 * 1024 * 1024) content += content;
  // Doubling the 14-byte seed until it reaches 3 MiB takes 18 rounds and gives 3,670,016 bytes.
  return content;
}

using FileOps = test::TempDirTest;

TEST_F(FileOps, EntryExistsForAnythingThereAndNothingElse) {
  write_bytes(dir / "file.ex5", "x");
  fs::create_directories(dir / "folder");
  EXPECT_TRUE(entry_exists(dir / "file.ex5"));
  EXPECT_TRUE(entry_exists(dir / "folder"));
  EXPECT_FALSE(entry_exists(dir / "absent.ex5"));
  // A missing parent folder counts as absence and must not throw.
  EXPECT_FALSE(entry_exists(dir / "absent" / "x.ex5"));
  EXPECT_FALSE(entry_exists(dir / "file.ex5" / "x.ex5"));  // below a file
}

TEST_F(FileOps, EntryExistsForADanglingLink) {
  SKIP_LINK_TESTS_ON_WINDOWS();
  fs::create_symlink(dir / "nowhere.ex5", dir / "link.ex5");
  // The link itself is the entry. A check that followed it would find nothing and call the name
  // free.
  EXPECT_TRUE(entry_exists(dir / "link.ex5"));
}

TEST_F(FileOps, DeleteFileRemovesTheFileOnly) {
  write_bytes(dir / "a.ex5", "a");
  write_bytes(dir / "b.ex5", "b");
  delete_file(dir / "a.ex5");
  EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{"b.ex5"});
}

// std::filesystem::remove would delete an empty folder, so the refusal has to come from
// remove_file itself.
TEST_F(FileOps, DeleteFileRefusesAFolderEvenAnEmptyOne) {
  const fs::path folder = dir / "x.ex5";
  fs::create_directories(folder);
  const auto error = fs_error_of([&] { delete_file(folder); });
  ASSERT_TRUE(error);
  // remove_file was given the bare name, yet the error must carry the full path.
  EXPECT_EQ(error->path(), folder);
  EXPECT_STREQ(error->what(), describe(folder, std::make_error_code(std::errc::is_a_directory)).c_str());
  EXPECT_TRUE(fs::is_directory(folder));
}

// Unlike std::filesystem::remove, which just returns false here, a missing file is an error.
TEST_F(FileOps, DeleteFileFailsWhenNothingIsThere) {
  const auto error = fs_error_of([&] { delete_file(dir / "absent.ex5"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path(), dir / "absent.ex5");
}

TEST_F(FileOps, DeleteFileRemovesALinkNotWhatItPointsTo) {
  SKIP_LINK_TESTS_ON_WINDOWS();
  write_bytes(dir / "outside" / "kept.ex5", "kept");
  fs::create_directories(dir / "category");
  fs::create_symlink(dir / "outside" / "kept.ex5", dir / "category" / "x.ex5");
  delete_file(dir / "category" / "x.ex5");
  // The link is gone from its folder, while the next check shows that the file it led to is
  // untouched.
  EXPECT_EQ(tree_listing(dir / "category"), std::vector<std::string>{});
  EXPECT_EQ(read_bytes(dir / "outside" / "kept.ex5"), "kept");
}

class CopyPreserving : public test::TempDirTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Gives the source the read-only state of the case; on POSIX also an unusual mode that a
  // copy taking default permissions would not match.
  void set_source_state(const fs::path& source, bool read_only) { test::set_unusual_state(source, read_only); }

  void expect_same_state(const fs::path& source, const fs::path& copy) {
    EXPECT_EQ(test::preserved_state(copy), test::preserved_state(source));
  }
};

TEST_P(CopyPreserving, CarriesContentTimesAndReadOnlyState) {
  const bool read_only = GetParam();
  const fs::path source = dir / "program" / fs::path(u8"Vormalin_Ünïcode.ex5");
  const fs::path target = dir / "Experts" / fs::path(u8"Vormalin_Ünïcode.ex5");
  const std::string content = sample_content();
  write_bytes(source, content);
  fs::create_directories(target.parent_path());
  test::set_times(source, test::sample_times());
  set_source_state(source, read_only);

  copy_file_preserving(source, target);

  EXPECT_EQ(test::read_times(target), test::sample_times());  // before reading, which may move the access time
  expect_same_state(source, target);
  EXPECT_TRUE(read_bytes(target) == content);
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"Vormalin_Ünïcode.ex5"});
}

INSTANTIATE_TEST_SUITE_P(FileOps, CopyPreserving, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           // Becomes the end of the test's name, in place of the index 0 or 1.
                           return param.param ? std::string("ReadOnly") : std::string("Writable");
                         });

// The old file has 24 bytes and the new one 3; writing over the old one in place without cutting
// it would leave a tail of 21 bytes.
TEST_F(FileOps, CopyReplacesALongerFileWhole) {
  write_bytes(dir / "kit.ex5", "new");
  write_bytes(dir / "Experts" / "kit.ex5", "older and longer content");
  copy_file_preserving(dir / "kit.ex5", dir / "Experts" / "kit.ex5");
  EXPECT_EQ(read_bytes(dir / "Experts" / "kit.ex5"), "new");
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"kit.ex5"});
}

// A name near the system's limit of 255 leaves no room for the temporary name's additions:
// the temporary name takes a shortened form, and only the target is left.
TEST_F(FileOps, CopyOfAKitFileWithANameNearTheLimit) {
  // 250 letters and the extension make 254 bytes, one below the limit.
  std::vector<std::string> names = {std::string(250, 'a') + ".ex5"};
  if (!on_windows()) {
    // 2 bytes each in UTF-8: a POSIX name's limit is in bytes. (Windows counts UTF-16 units,
    // where this name is short; Wine, which maps it to bytes again, fails on it.)
    std::string name;
    // 124 characters of 2 bytes and the extension make 252 bytes, though only 128 characters. A
    // shortened name measured in characters could still be too long in bytes.
    for (int i = 0; i < 124; ++i) name += "\xD0\x96";
    names.push_back(name + ".ex5");
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    const fs::path target = dir / "Experts" / path_from_utf8(name);
    write_bytes(dir / "kit.ex5", "kit");
    fs::create_directories(target.parent_path());
    copy_file_preserving(dir / "kit.ex5", target);
    EXPECT_EQ(read_bytes(target), "kit");
    EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{name});
    // Clears the folder so that the next round's listing holds just its own name.
    fs::remove_all(dir / "Experts");
  }
}

// A file already under the staged name is never overwritten: the exclusive create fails
// and the file stays as it was.
TEST_F(FileOps, AFileUnderTheStagedNameIsNeverOverwritten) {
  write_bytes(dir / "kit.ex5", "kit");
  // The same name, token and number give the name that the copy below will try to create.
  const fs::path staged = own_temporary_name("kit.ex5", kToken, 1);
  write_bytes(dir / "Experts" / staged, "someone else's");
  const TerminalFolder folder = TerminalFolder::open(dir / "Experts");
  const auto error = fs_error_of([&] { folder.create_copy(staged, dir / "kit.ex5", dir / "Experts" / "kit.ex5"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), std::make_error_code(std::errc::file_exists));
  EXPECT_EQ(read_bytes(dir / "Experts" / staged), "someone else's");
}

// What proves a file the program's own: its identity from its creation holds through a rename
// and an attribute change (which change its change time), a rewrite does not keep it, and a
// second link makes it no longer the program's own.
TEST_F(FileOps, ANewCopysIdentityHoldsThroughARenameAndItsOwnershipEndsWithASecondLink) {
  write_bytes(dir / "kit.ex5", "kit");
  fs::create_directories(dir / "Experts");
  const TerminalFolder folder = TerminalFolder::open(dir / "Experts");
  const fs::path staged = own_temporary_name("kit.ex5", kToken, 1);
  const FileIdentity made = folder.create_copy(staged, dir / "kit.ex5", dir / "Experts" / "kit.ex5");
  const FolderEntry there = folder.examine(staged);
  EXPECT_TRUE(there.is_own_file());
  EXPECT_EQ(there.links, 1u);
  EXPECT_EQ(there.identity, made);
  folder.rename(staged, "kit.ex5");
  fs::permissions(dir / "Experts" / "kit.ex5", fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(folder.examine("kit.ex5").identity, made);  // the change time moved; the identity did not
  fs::permissions(dir / "Experts" / "kit.ex5", fs::perms::owner_all, fs::perm_options::replace);
  fs::create_hard_link(dir / "Experts" / "kit.ex5", dir / "elsewhere.ex5");
  EXPECT_EQ(folder.examine("kit.ex5").links, 2u);
  EXPECT_FALSE(folder.examine("kit.ex5").is_own_file());
  fs::remove(dir / "elsewhere.ex5");
  // Deleted and made anew with the same size and time, perhaps on the same inode number:
  // its birth time tells it apart where the file system keeps one.
  fs::remove(dir / "Experts" / "kit.ex5");
  write_bytes(dir / "Experts" / "kit.ex5", "kip");
  fs::last_write_time(dir / "Experts" / "kit.ex5", fs::last_write_time(dir / "kit.ex5"));
  if (made.born != 0) {
    EXPECT_NE(folder.examine("kit.ex5").identity, made);
  }
  // A folder's identity is its file id alone, with no device number to change across a reboot.
  const FileIdentity folder_id = folder.identity();
  EXPECT_NE(folder_id.file, 0u);
  EXPECT_EQ(folder_id.size, 0u);
  EXPECT_EQ(folder_id.modified, 0);
}

// With no bytes to write, the copy must still create a file and replace the old content, not take
// zero bytes for a failure.
TEST_F(FileOps, CopyOfAnEmptyFile) {
  write_bytes(dir / "empty.tpl", "");
  write_bytes(dir / "Templates" / "empty.tpl", "old");
  copy_file_preserving(dir / "empty.tpl", dir / "Templates" / "empty.tpl");
  EXPECT_EQ(read_bytes(dir / "Templates" / "empty.tpl"), "");
}

// Staging succeeds here and the rename fails, since a file cannot replace a folder. This takes the
// catch path of copy_file_preserving, and the listing shows that the staged file was removed and
// the folder's content kept.
TEST_F(FileOps, CopyOntoAFolderFailsAndLeavesNoTemporaryFile) {
  write_bytes(dir / "kit.ex5", "kit");
  fs::create_directories(dir / "Experts" / "kit.ex5");
  write_bytes(dir / "Experts" / "kit.ex5" / "inner.ex5", "inner");
  const auto before = tree_listing(dir / "Experts");

  const auto error = fs_error_of([&] { copy_file_preserving(dir / "kit.ex5", dir / "Experts" / "kit.ex5"); });

  ASSERT_TRUE(error);
  EXPECT_EQ(error->path(), dir / "Experts" / "kit.ex5");
  EXPECT_EQ(tree_listing(dir / "Experts"), before);
}

TEST_F(FileOps, CopyOfAReadOnlySourceOntoAFolderLeavesNoTemporaryFile) {
  // The temporary copy is read-only too; discarding it must still succeed.
  write_bytes(dir / "kit.ex5", "kit");
  test::set_read_only(dir / "kit.ex5", true);
  fs::create_directories(dir / "Experts" / "kit.ex5");
  EXPECT_TRUE(fs_error_of([&] { copy_file_preserving(dir / "kit.ex5", dir / "Experts" / "kit.ex5"); }));
  // The slash marks a folder: the one at the target is still there and nothing lies beside it.
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"kit.ex5/"});
}

TEST_F(FileOps, CopyFromAVanishedSourceNamesItAndLeavesTheTargetAlone) {
  write_bytes(dir / "Experts" / "kit.ex5", "installed earlier");
  const auto error = fs_error_of([&] { copy_file_preserving(dir / "gone.ex5", dir / "Experts" / "kit.ex5"); });
  ASSERT_TRUE(error);
  // The error must name the source, although create_copy was given the target's path as well.
  EXPECT_EQ(error->path(), dir / "gone.ex5");
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"kit.ex5"});
  EXPECT_EQ(read_bytes(dir / "Experts" / "kit.ex5"), "installed earlier");
}

// On POSIX a folder can be opened for reading and fails only when it is read, so a successful open
// does not prove that the source is a file. The error must name the source, and no staged file may
// remain.
TEST_F(FileOps, CopyFromAFolderFails) {
  fs::create_directories(dir / "kit.ex5");
  fs::create_directories(dir / "Experts");
  const auto error = fs_error_of([&] { copy_file_preserving(dir / "kit.ex5", dir / "Experts" / "kit.ex5"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path(), dir / "kit.ex5");
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{});
}

struct LinkAtTargetCase {
  const char* label;
  bool points_at_existing_file;
};

// GoogleTest finds this by argument lookup and prints the label; without it a failure would show
// the struct's raw bytes.
void PrintTo(const LinkAtTargetCase& c, std::ostream* out) { *out << c.label; }

class CopyOntoLink : public test::TempDirTest, public ::testing::WithParamInterface<LinkAtTargetCase> {};

// A link at the copy target, dangling or not, is replaced by the copy; nothing is written
// where it points.
TEST_P(CopyOntoLink, ReplacesTheLinkAndWritesNothingOutside) {
  SKIP_LINK_TESTS_ON_WINDOWS();
  write_bytes(dir / "program" / "kit.ex5", "kit");
  fs::create_directories(dir / "outside");
  if (GetParam().points_at_existing_file) write_bytes(dir / "outside" / "victim.ex5", "victim");
  fs::create_directories(dir / "Experts");
  // The link is the same in both cases; what differs is whether victim.ex5 exists.
  fs::create_symlink(dir / "outside" / "victim.ex5", dir / "Experts" / "kit.ex5");
  const auto outside_before = tree_listing(dir / "outside");

  copy_file_preserving(dir / "program" / "kit.ex5", dir / "Experts" / "kit.ex5");

  // In the dangling case this folder is empty before the copy. Writing through the link would
  // create victim.ex5 and change the listing.
  EXPECT_EQ(tree_listing(dir / "outside"), outside_before);
  if (GetParam().points_at_existing_file) {
    EXPECT_EQ(read_bytes(dir / "outside" / "victim.ex5"), "victim");
  }
  // symlink_status looks at the entry itself. Plain status would follow a link that was still
  // there and could take its target for the copy.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "Experts" / "kit.ex5")));
  EXPECT_EQ(read_bytes(dir / "Experts" / "kit.ex5"), "kit");
}

INSTANTIATE_TEST_SUITE_P(FileOps, CopyOntoLink,
                         ::testing::Values(LinkAtTargetCase{"Dangling", false}, LinkAtTargetCase{"ToAFile", true}),
                         [](const ::testing::TestParamInfo<LinkAtTargetCase>& param) {
                           // GoogleTest allows only letters, digits and underscores in this name,
                           // so the labels hold no spaces.
                           return std::string(param.param.label);
                         });

// Runs a copy in a child process that cannot override file modes, and gives back what it
// threw ("" when it succeeded).
std::string copy_in_child(const fs::path& source, const fs::path& target,
                          long file_size_limit = -1) {
  const auto outcome = test::run_without_overrides([&]() -> std::string {
    // A disk that fills up part-way through the copy.
    if (file_size_limit >= 0 && !test::limit_file_size(file_size_limit)) return "setrlimit failed";
    try {
      copy_file_preserving(source, target);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  });
  if (!outcome) ADD_FAILURE() << "the child process did not finish";
  return outcome.value_or("child failed");
}

TEST_F(FileOps, CopyFailingPartWayKeepsTheOldFileWholeAndLeavesNoTemporaryFile) {
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process with a file size limit (Linux)";
  const fs::path target = dir / "Experts" / "kit.ex5";
  write_bytes(dir / "kit.ex5", sample_content());
  write_bytes(target, "installed earlier");

  // The limit of 65,536 bytes is far below the 3,670,016 bytes of the source, so the copy fails
  // after part of it has been written.
  const std::string error = copy_in_child(dir / "kit.ex5", target, 64 * 1024);

  // Writing fails on the staged file, yet the message must name the target, the name a user would
  // know.
  EXPECT_EQ(error, describe(target, std::make_error_code(std::errc::file_too_large)));
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"kit.ex5"});
  EXPECT_EQ(read_bytes(target), "installed earlier");
}

TEST_F(FileOps, CopyIntoAFolderThatCannotBeWrittenFailsAndChangesNothing) {
  if (!test::can_run_without_overrides()) GTEST_SKIP() << "needs a child process without root's overrides (Linux)";
  const fs::path target = dir / "Experts" / "kit.ex5";
  write_bytes(dir / "kit.ex5", "kit");
  write_bytes(target, "installed earlier");
  // 0555 lets the folder be listed and entered but no entry be created, renamed or removed in it.
  // The mode is not put back here: TempDir restores the owner's rights before it deletes the tree.
  fs::permissions(dir / "Experts", fs::perms(0555));

  const std::string error = copy_in_child(dir / "kit.ex5", target);

  // The old file itself is writable, so a copy that wrote into it directly would succeed; the
  // expected refusal comes from creating the staged file in the folder.
  EXPECT_EQ(error, describe(target, std::make_error_code(std::errc::permission_denied)));
  EXPECT_EQ(tree_listing(dir / "Experts"), std::vector<std::string>{"kit.ex5"});
  EXPECT_EQ(read_bytes(target), "installed earlier");
}

}  // namespace
}  // namespace installer
