// Windows: the one durable write (base/durable_write.h), through both of its writers (the
// config's replace_file_contents and a terminal folder's write_durably) and directly.
// Files held by another process are held by a real second process (support/held_file.h).
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/durable_write.h"
#include "base/fs_error.h"
#include "base/scoped_handle_win32.h"
#include "base/temporary_name.h"
#include "base/text.h"
#include "deploy/terminal_folder.h"
#include "support/files.h"
#include "support/held_file.h"
#include "support/temp_dir.h"
#include "support/windows_accounts.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

using test::read_bytes;
using test::tree_listing;
using test::write_bytes;

std::error_code windows_error(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

// A folder opened as the writers open one: by path, every sharing mode, for looking in.
ScopedHandle open_folder(const fs::path& path) {
  return ScopedHandle(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

DurableWrite write_in(const ScopedHandle& folder, const fs::path& name, const fs::path& temporary,
                      std::string_view content) {
  return write_file_durably(reinterpret_cast<std::intptr_t>(folder.get()), name, temporary, content, 0600);
}

// The two writers of the core, each replacing `file` (a plain name in its folder).
struct Writer {
  const char* name;
  std::function<void(const fs::path& file, std::string_view content)> write;
};

std::vector<Writer> writers() {
  return {
      {"replace_file_contents", [](const fs::path& file, std::string_view content) { replace_file_contents(file, content); }},
      {"TerminalFolder::write_durably",
       [](const fs::path& file, std::string_view content) {
         TerminalFolder::open(file.parent_path())
             .write_durably(file.filename(), temporary_name(file, "test", 0), content);
       }},
  };
}

using WindowsDurableWrite = test::TempDirTest;

TEST_F(WindowsDurableWrite, TheNewBytesLandAndNoTemporaryStays) {
  // A name beyond ASCII, built from UTF-8; a content longer than one write call.
  const fs::path file = dir / path_from_utf8("Настройки 設定.json");
  const std::string big(3 * 1024 * 1024 + 17, 'x');
  for (const Writer& writer : writers()) {
    SCOPED_TRACE(writer.name);
    write_bytes(file, "old");
    writer.write(file, "new");
    EXPECT_EQ(read_bytes(file), "new");
    writer.write(file, big);
    EXPECT_EQ(read_bytes(file), big);
    fs::remove(file);
    writer.write(file, "first");  // nothing there before
    EXPECT_EQ(read_bytes(file), "first");
    EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{path_to_utf8(file.filename())});
  }
}

// The folder renamed after it was opened: the write lands in it under its new name, never
// by the old one. Wine keeps each open file's Unix path, so there it can neither rename the
// new file relative to the renamed folder nor remove it by its handle: the write fails, and
// its temporary file stays behind (on Windows neither happens).
TEST_F(WindowsDurableWrite, ARenamedFolderIsWrittenInUnderItsNewNameNeverByItsOld) {
  fs::create_directory(dir / "A");
  const ScopedHandle folder = open_folder(dir / "A");
  ASSERT_TRUE(folder);
  fs::rename(dir / "A", dir / "B");
  const DurableWrite written = write_in(folder, "journal", ".journal.t.0.part", "new");
  EXPECT_FALSE(fs::exists(dir / "A"));
  if (written.error) {
    EXPECT_TRUE(test::under_wine()) << written.error.message();
    EXPECT_FALSE(fs::exists(dir / "B" / "journal"));
  } else {
    EXPECT_EQ(read_bytes(dir / "B" / "journal"), "new");
    EXPECT_EQ(tree_listing(dir.path()), (std::vector<std::string>{"B/", "B/journal"}));
  }
}

TEST_F(WindowsDurableWrite, ATakenTemporaryNameIsReportedAndLeftAlone) {
  const ScopedHandle folder = open_folder(dir.path());
  ASSERT_TRUE(folder);
  write_bytes(dir / ".journal.t.0.part", "someone's");
  const DurableWrite taken = write_in(folder, "journal", ".journal.t.0.part", "new");
  EXPECT_TRUE(taken.name_taken);
  EXPECT_EQ(taken.error, std::errc::file_exists);
  EXPECT_EQ(read_bytes(dir / ".journal.t.0.part"), "someone's");
  EXPECT_FALSE(fs::exists(dir / "journal"));

  // The config's writer passes by such leftovers of its own process id to the next name.
  const fs::path config = dir / "installer_config.json";
  const std::string probe = fresh_temporary_name(config).filename().string();  // ".installer_config.json.<pid>.<n>.part"
  const auto counter_at = probe.rfind('.', probe.size() - 6) + 1;
  const unsigned next = static_cast<unsigned>(std::stoul(probe.substr(counter_at))) + 1;
  const std::string leftover = probe.substr(0, counter_at) + std::to_string(next) + ".part";
  write_bytes(dir / leftover, "leftover");
  replace_file_contents(config, "new");
  EXPECT_EQ(read_bytes(config), "new");
  EXPECT_EQ(read_bytes(dir / leftover), "leftover");
  EXPECT_EQ(tree_listing(dir.path()),
            (std::vector<std::string>{leftover, ".journal.t.0.part", "installer_config.json"}));
}

// A target another program holds without delete sharing (MetaTrader, a virus scanner) cannot
// be replaced: the system's busy error, the old bytes whole, nothing of the write left.
TEST_F(WindowsDurableWrite, AHeldTargetGivesTheBusyErrorAndStaysWhole) {
  const fs::path file = dir / "settings.json";
  int round = 0;
  for (const Writer& writer : writers()) {
    for (const auto sharing : {test::HeldFile::read_write, test::HeldFile::nothing}) {
      SCOPED_TRACE(std::string(writer.name) + (sharing == test::HeldFile::nothing ? ", shared with nothing" : ""));
      write_bytes(file, "old");
      const fs::path marker = dir.path().parent_path() / (dir.path().filename().string() + ".held-" + std::to_string(++round));
      {
        const test::HeldFile held(file, 20000, sharing, marker);
        ASSERT_TRUE(held.holding());
        try {
          writer.write(file, "new");
          ADD_FAILURE() << "a held file was replaced";
        } catch (const FsError& failure) {
          EXPECT_EQ(failure.path(), file);
          EXPECT_TRUE(failure.code() == windows_error(ERROR_SHARING_VIOLATION) ||
                      failure.code() == windows_error(ERROR_ACCESS_DENIED))
              << failure.what();
        }
      }
      fs::remove(marker);
      EXPECT_EQ(read_bytes(file), "old");
      EXPECT_EQ(tree_listing(dir.path()), std::vector<std::string>{"settings.json"});
    }
  }
}

// What the config's writer refuses, as Windows refuses it, leaving everything as it was.
TEST_F(WindowsDurableWrite, TheConfigsWriterRefusesWhatCannotBeReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& program)> prepare;
    DWORD expected;
  };
  const std::vector<Case> cases = {
      {"read-only file",
       [](const fs::path& program) {
         write_bytes(program / "installer_config.json", "old");
         test::set_read_only(program / "installer_config.json", true);
       },
       ERROR_ACCESS_DENIED},
      {"folder of that name", [](const fs::path& program) { write_bytes(program / "installer_config.json" / "inside", "kept"); },
       ERROR_ACCESS_DENIED},
      {"missing folder", [](const fs::path& program) { fs::remove_all(program); }, ERROR_PATH_NOT_FOUND},
      {"file for the folder",
       [](const fs::path& program) {
         fs::remove_all(program);
         write_bytes(program, "a file");
       },
       ERROR_PATH_NOT_FOUND},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const test::TempDir root;
    const fs::path program = root / "program";
    fs::create_directory(program);
    one.prepare(program);
    const auto before = test::tree_with_contents(root.path());
    try {
      replace_file_contents(program / "installer_config.json", "new");
      ADD_FAILURE() << "it was written";
    } catch (const FsError& failure) {
      EXPECT_EQ(failure.path(), program / "installer_config.json");
      EXPECT_EQ(failure.code(), windows_error(one.expected)) << failure.what();
    }
    EXPECT_EQ(test::tree_with_contents(root.path()), before);
    if (fs::is_regular_file(program / "installer_config.json")) test::set_read_only(program / "installer_config.json", false);
  }
}

}  // namespace
}  // namespace installer
