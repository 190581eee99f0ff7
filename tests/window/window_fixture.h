#pragma once
// A window over temporary folders: a program folder (kit and installer_config.json) and an
// APPDATA with terminal data folders, answered by FakeDialogs.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/modern_installer_app.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "window/fake_dialogs.h"

namespace installer::test {

class WindowTest : public ::testing::Test {
 protected:
  std::filesystem::path program_dir() const { return dir / "program"; }
  std::filesystem::path appdata() const { return dir / "appdata"; }
  std::filesystem::path terminal_root() const { return appdata() / "MetaQuotes" / "Terminal"; }

  // A terminal data folder with MQL5 and an origin.txt naming `install_folder` (UTF-8).
  std::filesystem::path add_terminal(const std::string& folder, const std::string& install_folder) {
    const auto path = terminal_root() / folder;
    std::filesystem::create_directories(path / "MQL5");
    write_bytes(path / "origin.txt", install_folder);
    return path;
  }

  // Kit files with the given names in the program folder, each holding its own name.
  void add_kit_files(const std::vector<std::string>& names) {
    for (const auto& name : names) write_bytes(program_dir() / name, "kit:" + name);
  }

  ModernInstallerApp& open_window() {
    std::filesystem::create_directories(program_dir());
    AppContext context;
    context.program_dir = program_dir();
    context.environment.appdata = appdata().string();
    context.diagnostics = &diagnostics;
    window = std::make_unique<ModernInstallerApp>(context, dialogs);
    return *window;
  }

  TempDir dir;
  FakeDialogs dialogs;
  std::ostringstream diagnostics;
  std::unique_ptr<ModernInstallerApp> window;
};

}  // namespace installer::test
