#pragma once
// What the window works on, resolved once at start-up; tests point it at temporary folders.

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "deploy/kit_keys.h"
#include "terminals/environment.h"

namespace installer {

class DeployProgress;

struct AppContext {
  std::filesystem::path program_dir;  // CURRENT_DIR: the executable's folder, home of the kit
  ScanEnvironment environment;        // where the terminal scan looks
  std::ostream* diagnostics = &std::cout;  // the diagnostic lines
  std::filesystem::path log_file;     // a copy of each diagnostic line with its time; none when empty
  // The folders the user added to the list, remembered beside the log; none when empty.
  std::filesystem::path added_folders_file;
  // Also hears every install and uninstall on its worker thread; none when null. Tests use
  // it to hold a command at a chosen moment (a slow kit they control).
  DeployProgress* deploy_observer = nullptr;
  // The kit keys the window trusts (deploy/builtin_kit_keys.h); none: kits are not checked.
  std::vector<KitPublicKey> kit_keys;
};

// Writes one diagnostic line to the context's stream and, time-stamped, to its log file.
void write_diagnostic(const AppContext& context, const std::string& line);

}  // namespace installer
