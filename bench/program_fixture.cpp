#include "program_fixture.h"

#include <sys/stat.h>

#include <string_view>

#include "config/config_store.h"

namespace fs = std::filesystem;

namespace bench {

ProgramFixture::ProgramFixture(const fs::path& program, const std::vector<int>& terminal_counts)
    : scratch_("window") {
  const fs::path program_dir = scratch_.path() / "program";
  fs::create_directories(program_dir);
  program_ = program_dir / program.filename();
  fs::copy_file(program, program_);
  if (!installer::save_config(program_dir, installer::DEFAULT_CONFIG))
    throw std::runtime_error("cannot write the configuration in " + program_dir.string());
  fs::create_directories(runtime_dir());
  ::chmod(runtime_dir().c_str(), 0700);
  for (const int count : terminal_counts) make_terminals(appdata(count), count, true);
}

std::string ProgramFixture::appdata(int count) const {
  return (scratch_.path() / ("appdata-" + std::to_string(count))).string();
}

std::string program_argument(int argc, char** argv, const char* option, const char* built) {
  const std::string prefix = std::string("--") + option + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.substr(0, prefix.size()) == prefix) return std::string(argument.substr(prefix.size()));
  }
  return built;
}

}  // namespace bench
