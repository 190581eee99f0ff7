#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "base/text.h"
#include "config/config_store.h"
#include "deploy/deploy.h"
#include "deploy/deploy_progress.h"
#include "deploy/kit_contents.h"
#include "deploy/kit_signature.h"
#include "support/files.h"
#include "support/kit_tampering.h"
#include "support/temp_dir.h"
#include "tools/sign_kit/kit_signing.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

const FileLists SIGNED_LISTS{
    .experts = {"Core.ex5"},
    .indicators = {"sub/Meter.ex5"},
    .scripts = {},
    .templates = {"chart.tpl"},
};

// A program folder with a kit signed by a key made for this run; each case changes it after.
class KitSignatureCheck : public test::TempDirTest {
 protected:
  void SetUp() override {
    generate_key(key);
    generate_key(other_key);
    for (const char* name : {"Core.ex5", "sub/Meter.ex5", "chart.tpl", "Other.ex5"}) test::write_bytes(dir / name, name);
    save(SIGNED_LISTS);
    write_signed_kit(dir.path(), sign_kit(dir.path(), "2.3", key));
  }

  void save(const FileLists& lists) { ASSERT_TRUE(save_config(dir.path(), lists).ok()); }

  KitSignature check() const {
    return check_kit_signature(prepare_kit(dir.path(), load_config(dir.path()).lists), {key.public_key});
  }

  // Signs `manifest` with `by` in place of the kit's own signature.
  void resign(const KitManifest& manifest, const SecretKey& by) { write_signed_kit(dir.path(), sign_manifest(manifest, by)); }

  KitManifest signed_manifest() const { return *parse_manifest(test::read_bytes(dir / KIT_MANIFEST_FILE)); }

  SecretKey key;
  SecretKey other_key;
};

struct KitCase {
  std::string name;
  std::function<void()> change;
  SignatureState state;
  std::vector<std::string> unsigned_entries;
  std::vector<std::string> changed_entries;
  const char* refusal;   // the code before the terminals are chosen; "" for none
  const char* question;  // the code after; "" for none
};

TEST_F(KitSignatureCheck, EachKitHasItsStateAndRefusal) {
  const fs::path manifest = dir / KIT_MANIFEST_FILE;
  const fs::path signature = dir / KIT_SIGNATURE_FILE;
  std::vector<KitCase> cases = {
      {"signed and whole", []  {}, SignatureState::Signed, {}, {}, "", ""},
      // A byte changed, same size: the sizes match, the run's hash tells (not the check).
      {"one byte changed", [&] { test::write_bytes(dir / "Core.ex5", "Core.ex6"); },
       SignatureState::Signed, {}, {}, "", ""},
      {"one file truncated", [&] { test::write_bytes(dir / "chart.tpl", "chart"); },
       SignatureState::Changed, {}, {"chart.tpl"}, "kit_files_changed", ""},
      {"an entry added",
       [&] {
         FileLists lists = SIGNED_LISTS;
         lists.scripts.push_back("Other.ex5");
         save(lists);
       },
       SignatureState::Changed, {"Other.ex5"}, {}, "", "kit_not_signed"},
      {"a signed target from another source",
       [&] {
         FileLists lists = SIGNED_LISTS;
         lists.experts = {"other/Core.ex5"};
         test::write_bytes(dir / "other/Core.ex5", "Core.ex5");
         save(lists);
       },
       SignatureState::Changed, {"other/Core.ex5"}, {}, "", "kit_not_signed"},
      {"another product",
       [&] {
         KitManifest other = signed_manifest();
         other.product = "Someone Else";
         resign(other, key);
       },
       SignatureState::OtherProduct, {}, {}, "kit_other_product", ""},
      {"signed by another key",
       [&] {
         KitManifest other = signed_manifest();
         other.key_id = kit_key_id(other_key.public_key);
         resign(other, other_key);
       },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"manifest without its signature", [&] { fs::remove(signature); },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"manifest changed after signing",
       [&] { test::write_bytes(manifest, test::read_bytes(manifest) + " "); },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"damaged manifest", [&] { test::write_bytes(manifest, "{\"format\": 1, "); },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"empty manifest", [&] { test::write_bytes(manifest, ""); }, SignatureState::BadSignature,
       {}, {}, "kit_signature_invalid", ""},
      {"oversized manifest",
       [&] { test::write_bytes(manifest, std::string(KIT_MANIFEST_CAP + 1, ' ')); },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"manifest that is a folder",
       [&] {
         fs::remove(manifest);
         fs::create_directory(manifest);
       },
       SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""},
      {"no manifest",
       [&] {
         fs::remove(manifest);
         fs::remove(signature);
       },
       SignatureState::Unsigned, {}, {}, "", "kit_not_signed"},
  };
  // Reads that would block or never end: refused at once, as a bad signature.
  for (const test::EndlessFile& endless : test::endless_files()) {
    cases.push_back({std::string("manifest that is ") + endless.name,
                     [&manifest, make = endless.make] {
                       fs::remove(manifest);
                       make(manifest);
                     },
                     SignatureState::BadSignature, {}, {}, "kit_signature_invalid", ""});
  }
  const fs::path saved = dir / "saved";
  fs::create_directory(saved);
  for (const char* name : {"installer_config.json", "kit-manifest.json", "kit-manifest.sig", "chart.tpl", "Core.ex5"})
    fs::copy_file(dir / name, saved / name);
  for (const KitCase& kit_case : cases) {
    SCOPED_TRACE(kit_case.name);
    kit_case.change();
    const KitSignature result = check();
    EXPECT_EQ(result.state, kit_case.state) << signature_state_word(result.state);
    EXPECT_EQ(result.unsigned_entries, kit_case.unsigned_entries);
    EXPECT_EQ(result.changed_entries, kit_case.changed_entries);
    const std::optional<Refusal> refusal = signature_refusal(result);
    EXPECT_EQ(refusal ? refusal->code : "", kit_case.refusal);
    const std::optional<Refusal> question = unsigned_kit_question(result);
    EXPECT_EQ(question ? question->code : "", kit_case.question);
    if (result.state == SignatureState::Signed || result.state == SignatureState::Changed) {
      EXPECT_EQ(result.key_id, kit_key_id(key.public_key));
      EXPECT_EQ(result.version, "2.3");
    }
    if (result.state == SignatureState::BadSignature) {
      EXPECT_FALSE(result.problem.empty());
      EXPECT_TRUE(result.key_id.empty());
    }
    // The next case starts from the signed kit again.
    fs::remove_all(manifest);
    for (const auto& file : fs::directory_iterator(saved))
      test::write_bytes(dir / file.path().filename(), test::read_bytes(file.path()));
  }
}

// The sizes alone miss a byte changed within the file; the hash before the run does not.
TEST_F(KitSignatureCheck, TheContentsCheckNamesEachFileNotAsSigned) {
  const auto contents = [&] {
    const Kit kit = prepare_kit(dir.path(), SIGNED_LISTS);
    return contents_refusal(kit, check_kit_signature(kit, {key.public_key}));
  };
  EXPECT_EQ(contents(), std::nullopt);
  test::write_bytes(dir / "Core.ex5", "Core.ex6");
  std::optional<Refusal> refused = contents();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, "kit_files_changed");
  EXPECT_EQ(refused->text.english(), "Core.ex5 is not the file Vormalin signed: download the kit again from Vormalin.");
  test::write_bytes(dir / "sub/Meter.ex5", "sub/Meter.ex6");
  refused = contents();
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->text.english().find("Core.ex5, sub/Meter.ex5"), std::string::npos) << refused->text.english();
  // Gone since the check: refused as not the file signed.
  const Kit kit = prepare_kit(dir.path(), SIGNED_LISTS);
  const KitSignature signature = check_kit_signature(kit, {key.public_key});
  fs::remove(dir / "chart.tpl");
  EXPECT_NE(contents_refusal(kit, signature)->text.english().find("chart.tpl"), std::string::npos);
}

// Changes the kit file `path` as the first terminal's copy of it starts: after the run opened
// and hashed it.
class ChangeAtCopy final : public DeployProgress {
 public:
  ChangeAtCopy(fs::path path, std::function<void(const fs::path&)> change) : path_(std::move(path)), change_(std::move(change)) {}
  void terminal_started(int, int, const TerminalInfo&) override {}
  void file_started(const fs::path& name, std::uint64_t) override {
    if (done_ || name != path_.filename()) return;
    done_ = true;
    change_(path_);
  }
  void bytes_copied(std::uint64_t) override {}
  void kit_check_started(std::uint64_t bytes) override { checked_bytes = bytes; }
  void terminal_done(const TerminalReport&) override {}
  std::uint64_t checked_bytes = 0;

 private:
  fs::path path_;
  std::function<void(const fs::path&)> change_;
  bool done_ = false;
};

// A kit file swapped at its path or rewritten in place after the run hashed it never reaches
// a terminal: the copies read the handle that was hashed, and on POSIX, where the change is
// let happen, its change time ends the run at that terminal (a rename over the file changes
// it too), put back as it was, the rest untouched. Windows refuses both changes.
TEST_F(KitSignatureCheck, AFileChangedAfterTheCheckNeverReachesATerminal) {
  struct Change {
    const char* name;
    std::function<void(const fs::path&)> change;
  };
  const std::vector<Change> changes{
      {"swapped by a rename",
       [](const fs::path& path) {
         test::write_bytes(path.string() + ".new", "Core.ex6");
         std::error_code ignored;  // refused on Windows while the run holds it
         fs::rename(path.string() + ".new", path, ignored);
       }},
      {"rewritten in place",
       [](const fs::path& path) {
         std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << "Core.ex6";  // fails on Windows
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    test::write_bytes(dir / "Core.ex5", "Core.ex5");
    fs::last_write_time(dir / "Core.ex5", fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::vector<TerminalInfo> terminals;
    for (const char* name : {"T1", "T2"}) {
      const fs::path terminal = dir / change.name / name;
      fs::create_directories(terminal / "MQL5");
      terminals.emplace_back(path_to_utf8(terminal), name);
    }
    const Kit kit = prepare_kit(dir.path(), SIGNED_LISTS);
    ChangeAtCopy listener(dir / "Core.ex5", change.change);
    const CheckedKit checked = check_kit_contents(kit, check_kit_signature(kit, {key.public_key}), &listener);
    ASSERT_FALSE(checked.refusal);
    EXPECT_EQ(listener.checked_bytes, std::string("Core.ex5sub/Meter.ex5chart.tpl").size());
    DeployOptions options;
    options.progress = &listener;
    options.opened = &checked.files;
    const DeployOutcome outcome = deploy_to_terminals(DeployCommand::Install, kit, terminals, options);
    const bool changed = test::read_bytes(dir / "Core.ex5") != "Core.ex5";
    for (const TerminalReport& report : outcome.terminals) {
      const fs::path copy = path_from_utf8(report.terminal.path) / "MQL5" / "Experts" / "Core.ex5";
      if (fs::exists(copy)) {
        EXPECT_EQ(test::read_bytes(copy), "Core.ex5") << report.terminal.name;
      }
    }
    if (changed) {
      ASSERT_EQ(outcome.terminals.size(), 2u);
      EXPECT_EQ(outcome.terminals[0].result, TerminalResult::Failed);
      EXPECT_EQ(outcome.terminals[0].reason.english(),
                "Core.ex5 is not the file Vormalin signed: download the kit again from Vormalin.");
      EXPECT_EQ(outcome.terminals[1].result, TerminalResult::Cancelled);
      EXPECT_FALSE(fs::exists(path_from_utf8(outcome.terminals[0].terminal.path) / "MQL5" / "Experts"));
    } else {
      EXPECT_EQ(outcome.served(), 2) << outcome.terminals[0].reason.english();  // Windows: the change was refused
    }
  }
}

TEST_F(KitSignatureCheck, ABuildWithoutKeyChecksNothing) {
  fs::remove(dir / KIT_SIGNATURE_FILE);  // would be refused with a key
  const KitSignature result = check_kit_signature(prepare_kit(dir.path(), SIGNED_LISTS), {});
  EXPECT_EQ(result.state, SignatureState::NoKey);
  EXPECT_FALSE(signature_refusal(result));
  EXPECT_FALSE(unsigned_kit_question(result));
}

TEST_F(KitSignatureCheck, AKeyOfSeveralSignsForTheRotation) {
  const KitSignature result =
      check_kit_signature(prepare_kit(dir.path(), SIGNED_LISTS), {other_key.public_key, key.public_key});
  EXPECT_EQ(result.state, SignatureState::Signed);
  EXPECT_EQ(result.key_id, kit_key_id(key.public_key));
}

TEST(KitManifestFormat, ReadsWhatItWritesAndRefusesTheMalformed) {
  const KitManifest manifest{"Vormalin", "2.3", "0011223344556677",
                             {{Category::Templates, "a.tpl", "x\\a.tpl", 12, std::string(64, 'a')}}};
  EXPECT_EQ(parse_manifest(serialize_manifest(manifest)), manifest);
  const std::string good = serialize_manifest(manifest);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  for (const std::string& bad : {replaced("\"format\": 1", "\"format\": 2"), replaced("templates", "plugins"),
                                 replaced("\"size\": 12", "\"size\": -1"), replaced("\"size\": 12", "\"size\": 1.5"),
                                 replaced(std::string(64, 'a'), std::string(63, 'a')),
                                 replaced("\"2.3\"", "\"" + std::string(33, 'v') + "\""),
                                 replaced("\"2.3\"", "\"2.3\\n\""), replaced("\"version\"", "\"versio\""),
                                 std::string("[]"), std::string()}) {
    EXPECT_EQ(parse_manifest(bad), std::nullopt) << bad;
  }
}

TEST(KitKeys, IdIsTheFirstEightBytesOfTheKeysHashAndTheTextRoundTrips) {
  KitPublicKey key{};
  // SHA-256 of 32 zero bytes: 66687aadf862bd776c8fc18b8e9f8e20089714856ee233b3902a591d0d5f2925
  EXPECT_EQ(kit_key_id(key), "66687aadf862bd77");
  key[0] = 7;
  EXPECT_EQ(parse_kit_key(kit_key_text(key) + "\n"), key);
  EXPECT_EQ(parse_kit_key("AAAA"), std::nullopt);
  EXPECT_EQ(parse_kit_key(kit_key_text(key) + "x"), std::nullopt);
}

}  // namespace
}  // namespace installer
