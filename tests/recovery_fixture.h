#pragma once
// The terminal, kit and killed installs the recovery tests share (recovery_test.cpp,
// recovery_posix_test.cpp).

#include <filesystem>
#include <string>
#include <vector>

#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/killed_install.h"
#include "support/temp_dir.h"

namespace installer {

inline const FileLists kLists{.experts = {"A.ex5", "B.ex5"}, .indicators = {}, .scripts = {}, .templates = {"T.tpl"}};

class Recovery : public test::TempDirTest {
 protected:
  std::filesystem::path terminal() const { return dir / "T"; }
  std::filesystem::path experts() const { return terminal() / "MQL5" / "Experts"; }
  std::filesystem::path templates() const { return terminal() / "MQL5" / "Profiles" / "Templates"; }
  std::filesystem::path program() const { return dir / "program"; }
  Kit kit() const { return prepare_kit(program(), kLists); }

  void SetUp() override {
    test::write_bytes(program() / "A.ex5", "new A");
    test::write_bytes(program() / "B.ex5", "new B, longer");
    test::write_bytes(program() / "T.tpl", "new T");
    test::write_bytes(experts() / "A.ex5", "old A");
    test::write_bytes(experts() / "B.ex5", "old B");
    test::write_bytes(templates() / "T.tpl", "old T");
    for (const char* folder : {"Indicators", "Scripts"}) std::filesystem::create_directories(terminal() / "MQL5" / folder);
  }

  // Every entry below the temporary folder with each file's bytes.
  std::vector<std::string> everything() const { return test::tree_with_contents(dir.path()); }
  std::vector<std::string> kit_files() const {
    return {"A.ex5 = " + test::read_bytes(experts() / "A.ex5"), "B.ex5 = " + test::read_bytes(experts() / "B.ex5"),
            "T.tpl = " + test::read_bytes(templates() / "T.tpl")};
  }
  const std::vector<std::string> kNewKit{"A.ex5 = new A", "B.ex5 = new B, longer", "T.tpl = new T"};
  const std::vector<std::string> kEarlierKit{"A.ex5 = old A", "B.ex5 = old B", "T.tpl = old T"};

  InstallStatus status() const { return kit_status(kit(), terminal()); }

  // What an install run leaves when killed after `renames` of its renames.
  std::string leave_killed_install(int renames, bool committed = false) {
    return test::leave_killed_install(terminal(), kit(), renames, committed);
  }

  static constexpr int kAllRenames = 6;  // three files, each with an earlier copy
};

}  // namespace installer
