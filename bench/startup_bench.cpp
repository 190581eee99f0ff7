// Start-up: process start to the main window on screen (mapped and first drawn), measured
// from outside in a private virtual X display.
//   the program with 20 terminals against a bare Qt window of the same size showing one line
//   of text (target <= 1.2x): every window with text pays for its fonts and text stack, so
//   that window is the floor the program's own work stands on;
//   the program with 1,000 terminals against the program with 10 (target <= 1.2x);
//   the program with 20 terminals in Russian (--language ru: its translation and Qt's loaded)
//   against the same in English (target <= 1.05x).
// The bare window without text is printed for reference (no target), and a warning when its
// first drawing lags its mapping by more than 100 ms (a machine too loaded to measure on).
// Usage: bench_startup [--runs=N] [--program=PATH] [--bare=PATH]

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "program_fixture.h"
#include "window_launch.h"

int main(int argc, char** argv) try {
  using namespace bench;
  const int runs = int_option(argc, argv, "runs", 21);
  const std::string program = program_argument(argc, argv, "program", INSTALLER_PROGRAM);
  const std::string bare = program_argument(argc, argv, "bare", BARE_WINDOW_PROGRAM);

  ProgramFixture fixture(program, {10, 20, 1000});
  print_machine(fixture.root());
  VirtualDisplay display;
  const std::vector<std::string> environment = base_environment(fixture.runtime_dir());

  struct Variant {
    const char* label;
    std::vector<std::string> argv;
    std::string appdata;  // empty: none
    std::vector<double> painted;
    std::vector<double> mapped;
  };
  std::array<Variant, 6> variants = {{
      {"bare window", {bare}, "", {}, {}},
      {"program, 20 terminals", {fixture.program()}, fixture.appdata(20), {}, {}},
      {"program, 10 terminals", {fixture.program()}, fixture.appdata(10), {}, {}},
      {"program, 1000 terminals", {fixture.program()}, fixture.appdata(1000), {}, {}},
      {"bare window with one line of text", {bare, "--with-text"}, "", {}, {}},
      {"program, 20 terminals, --language ru", {fixture.program(), "--language", "ru"}, fixture.appdata(20), {}, {}},
  }};

  auto launch = [&](Variant& variant) {
    std::vector<std::string> env = environment;
    if (!variant.appdata.empty()) env.push_back("APPDATA=" + variant.appdata);
    return display.launch(variant.argv, env);
  };

  // One unmeasured start of each, so every run finds the libraries and fonts cached.
  for (Variant& variant : variants) launch(variant);
  std::cout << "display " << display.name() << ", " << runs << " runs of each, in rotating order\n";
  for (int run = 0; run < runs; ++run) {
    for (std::size_t k = 0; k < variants.size(); ++k) {
      Variant& variant = variants[(k + static_cast<std::size_t>(run)) % variants.size()];
      const VirtualDisplay::Launch result = launch(variant);
      variant.painted.push_back(result.painted_s);
      variant.mapped.push_back(result.mapped_s);
    }
  }

  const Comparison startup{"start-up to first drawing: program with 20 terminals vs bare window with text",
                           variants[1].label, variants[4].label, "s", variants[1].painted,
                           variants[4].painted, 1.2};
  const Comparison scale{"start-up to first drawing: 1000 terminals vs 10",
                         variants[3].label, variants[2].label, "s", variants[3].painted,
                         variants[2].painted, 1.2};
  const Comparison startup_mapped{"start-up to window mapped (for reference): program with 20 terminals vs bare window",
                                  variants[1].label, variants[0].label, "s", variants[1].mapped,
                                  variants[0].mapped, 0};
  const Comparison scale_mapped{"start-up to window mapped (for reference): 1000 terminals vs 10",
                                variants[3].label, variants[2].label, "s", variants[3].mapped,
                                variants[2].mapped, 0};
  const Comparison text_reference{"start-up to first drawing (for reference): program with 20 terminals vs bare window",
                                  variants[1].label, variants[0].label, "s", variants[1].painted,
                                  variants[0].painted, 0};
  const Comparison text_cost{"start-up to first drawing (for reference): bare window with text vs bare window",
                             variants[4].label, variants[0].label, "s", variants[4].painted,
                             variants[0].painted, 0};
  const Comparison language{"start-up to first drawing: program with 20 terminals in Russian vs in English",
                            variants[5].label, variants[1].label, "s", variants[5].painted,
                            variants[1].painted, 1.05};
  warn_if_drawing_lags(variants[0].label, variants[0].mapped, variants[0].painted);
  print(startup);
  print(scale);
  print(language);
  print(text_reference);
  print(text_cost);
  print(startup_mapped);
  print(scale_mapped);
  return startup.met() && scale.met() && language.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_startup: " << failure.what() << '\n';
  return 2;
}
