/*
 * Builds, under one scratch folder, what a window benchmark needs to start the program: a copy of
 * the executable with its configuration, a runtime folder and one APPDATA tree per requested
 * terminal count. The kit is written beside the copy before the loop over the counts, because each
 * install reads it from there. Looking up a tree later only composes its path, so the count must
 * be one given to the constructor.
 */
#include "program_fixture.h"

#include <sys/stat.h>

#include <string_view>

#include "config/config_store.h"
#include "deploy/deploy.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace bench {

ProgramFixture::ProgramFixture(const fs::path& program, const std::vector<int>& terminal_counts)
    : scratch_("window") {
  const fs::path program_dir = scratch_.path() / "program";
  fs::create_directories(program_dir);
  program_ = program_dir / program.filename();
  fs::copy_file(program, program_);
  if (const auto saved = installer::save_config(program_dir, installer::DEFAULT_CONFIG); !saved.ok())
    throw std::runtime_error("cannot write the configuration: " + saved.error);
  // Qt expects XDG_RUNTIME_DIR to be closed to other users, and create_directories leaves the mode
  // to the umask, hence the explicit 0700.
  fs::create_directories(runtime_dir());
  ::chmod(runtime_dir().c_str(), 0700);
  // The kit beside the program and installed into every terminal, so each row's status is
  // worked out against real copies, as on a user's machine.
  for (const installer::Category category : installer::ALL_CATEGORIES) {
    for (const std::string& name : installer::list_of(installer::DEFAULT_CONFIG, category))
      write_file(program_dir / name, "kit file " + name);
  }
  for (const int count : terminal_counts) {
    make_terminals(appdata(count), count, true);
    installer::ScanEnvironment environment;
    environment.appdata = appdata(count);
    const auto outcome =
        installer::deploy_to_terminals(installer::DeployCommand::Install,
                                       installer::prepare_kit(program_dir, installer::DEFAULT_CONFIG),
                                       installer::get_mt5_folders(environment));
    // One failed copy stops the benchmark, since a partly installed kit would change the statuses
    // worked out at start-up.
    if (!outcome.failures().empty()) throw std::runtime_error("cannot install the kit: " + outcome.failures()[0].reason.english());
  }
}

std::string ProgramFixture::appdata(int count) const {
  return (scratch_.path() / ("appdata-" + std::to_string(count))).string();
}

// The first match wins. For option "bare", "--bare=/tmp/x" gives "/tmp/x", while "--bare=" gives
// an empty string, not the built path.
std::string program_argument(int argc, char** argv, const char* option, const char* built) {
  const std::string prefix = std::string("--") + option + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.substr(0, prefix.size()) == prefix) return std::string(argument.substr(prefix.size()));
  }
  return built;
}

}  // namespace bench
