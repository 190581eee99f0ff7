// Start-up of the Windows program under Wine: process start to the main window on screen
// (mapped and first drawn), against a bare Qt window built for Windows with the same static
// Qt showing one line of text (target <= 1.05x): the floor every window with text stands on.
// The bare window without text is timed for reference, and every median is printed in ms too
// (a Qt built for size slows the bare window as well, which a ratio alone hides). Wine's windows are X windows, so the same private Xvfb display and
// XCB watch as bench_startup time them from outside.
//
// One Wine prefix and one persistent Wine server serve every round: a round is the start of
// one Windows process, not of Wine itself (as on Windows, where the system is already up).
// The program finds 20 terminals in the prefix profile's own APPDATA.
// Usage: bench_wine_startup [--runs=N] [--program=PATH.exe] [--bare=PATH.exe]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "program_fixture.h"
#include "window_launch.h"

namespace fs = std::filesystem;

namespace {

// Runs a command with exactly `environment` and waits for it; its output is dropped.
int run(std::vector<std::string> argv, std::vector<std::string> environment) {
  const pid_t pid = bench::spawn_silenced(std::move(argv), std::move(environment), true);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The prefix's Wine server, kept alive across rounds and ended before the display goes (a
// server left behind without its display would show no windows to the next user).
class PersistentWineServer {
 public:
  explicit PersistentWineServer(std::vector<std::string> environment) : environment_(std::move(environment)) {
    if (run({"wineserver", "-p"}, environment_) != 0) throw std::runtime_error("wineserver -p failed");
  }
  ~PersistentWineServer() { run({"wineserver", "-k"}, environment_); }
  PersistentWineServer(const PersistentWineServer&) = delete;
  PersistentWineServer& operator=(const PersistentWineServer&) = delete;

 private:
  std::vector<std::string> environment_;
};

// The Windows profile folder Wine made for this user: the one folder below drive_c/users
// other than Public.
fs::path wine_profile(const fs::path& prefix) {
  for (const fs::directory_entry& entry : fs::directory_iterator(prefix / "drive_c" / "users")) {
    if (entry.path().filename() != "Public" && entry.is_directory()) return entry.path();
  }
  throw std::runtime_error("the Wine prefix has no user profile");
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace bench;
  const int runs = int_option(argc, argv, "runs", 21);
  const std::string program = program_argument(argc, argv, "program", WINE_PROGRAM);
  const std::string bare = program_argument(argc, argv, "bare", WINE_BARE_WINDOW_PROGRAM);

  ProgramFixture fixture(program, {});
  print_machine(fixture.root());
  VirtualDisplay display;

  // The environment of bench_startup without QT_QPA_PLATFORM, which Wine would hand on to
  // the Windows Qt (it has no xcb platform).
  std::vector<std::string> environment;
  for (const std::string& variable : base_environment(fixture.runtime_dir())) {
    if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0) environment.push_back(variable);
  }
  const fs::path prefix = fixture.root() / "wineprefix";
  fs::create_directories(prefix);
  environment.push_back("WINEPREFIX=" + prefix.string());
  environment.push_back("WINEDEBUG=-all");
  environment.push_back("WINEDLLOVERRIDES=mscoree,mshtml=");
  std::vector<std::string> with_display = environment;
  with_display.push_back("DISPLAY=" + display.name());

  // The server first: wineboot then runs under it instead of leaving a short-lived one behind.
  PersistentWineServer server(with_display);
  const Clock::time_point boot_start = Clock::now();
  if (run({"wine", "wineboot", "--init"}, with_display) != 0) throw std::runtime_error("wineboot failed");
  std::cout << "Wine prefix made in " << seconds_since(boot_start) << " s\n";
  // The UI face the user sees (scripts/wine-fonts.sh): DejaVu Sans shown as "Segoe UI".
  for (const char* face : {"Segoe UI", "Tahoma"}) {
    run({"wine", "reg", "add", "HKCU\\Software\\Wine\\Fonts\\Replacements", "/v", face, "/t", "REG_SZ", "/d",
         "DejaVu Sans", "/f"},
        with_display);
  }
  make_terminals(wine_profile(prefix) / "AppData" / "Roaming", 20, true);

  struct Variant {
    const char* label;
    std::vector<std::string> argv;
    std::vector<double> painted;
    std::vector<double> mapped;
  };
  std::array<Variant, 3> variants = {{
      {"bare window (Windows Qt, Wine)", {"/usr/bin/wine", bare}, {}, {}},
      {"program, 20 terminals (Wine)", {"/usr/bin/wine", fixture.program()}, {}, {}},
      {"bare window with one line of text (Windows Qt, Wine)", {"/usr/bin/wine", bare, "--with-text"}, {}, {}},
  }};

  // One unmeasured start of each, so every run finds the libraries and fonts cached.
  for (Variant& variant : variants) display.launch(variant.argv, environment);
  std::cout << "display " << display.name() << ", " << runs << " runs of each, in rotating order\n";
  for (int round = 0; round < runs; ++round) {
    for (std::size_t k = 0; k < variants.size(); ++k) {
      Variant& variant = variants[(k + static_cast<std::size_t>(round)) % variants.size()];
      const VirtualDisplay::Launch result = display.launch(variant.argv, environment);
      variant.painted.push_back(result.painted_s);
      variant.mapped.push_back(result.mapped_s);
    }
  }

  const Comparison startup{"start-up to first drawing under Wine: program with 20 terminals vs bare window with text",
                           variants[1].label, variants[2].label, "s", variants[1].painted,
                           variants[2].painted, 1.05};
  const Comparison bare_reference{"start-up to first drawing under Wine (for reference): program vs bare window",
                                  variants[1].label, variants[0].label, "s", variants[1].painted,
                                  variants[0].painted, 0};
  const Comparison startup_mapped{"start-up to window mapped under Wine (for reference)",
                                  variants[1].label, variants[2].label, "s", variants[1].mapped,
                                  variants[2].mapped, 0};
  warn_if_drawing_lags(variants[0].label, variants[0].mapped, variants[0].painted);
  print(startup);
  print(bare_reference);
  print(startup_mapped);
  for (const Variant& variant : variants)
    std::cout << "median start-up to first drawing, " << variant.label << ": " << median(variant.painted) * 1000
              << " ms\n";
  return startup.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_wine_startup: " << failure.what() << '\n';
  return 2;
}
