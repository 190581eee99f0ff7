// Memory: resident memory (VmRSS, and the peak VmHWM) of the program idle with 20
// terminals against a bare Qt window of the same size showing one line of text (target <=
// 1.12x), both read from /proc after the window is on screen and has idled: every window
// with text pays for its fonts and text stack, so that window is the floor. The bare window
// without text is measured for reference (no target). The program in Russian (--language ru:
// its translation and Qt's loaded) against the same in English: target <= 1.05x.
// Usage: bench_memory [--runs=N] [--idle-ms=N] [--program=PATH] [--bare=PATH]

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "program_fixture.h"
#include "window_launch.h"

int main(int argc, char** argv) try {
  using namespace bench;
  const int runs = int_option(argc, argv, "runs", 5);
  const std::chrono::milliseconds idle(int_option(argc, argv, "idle-ms", 1000));
  const std::string program = program_argument(argc, argv, "program", INSTALLER_PROGRAM);
  const std::string bare = program_argument(argc, argv, "bare", BARE_WINDOW_PROGRAM);

  ProgramFixture fixture(program, {20});
  print_machine(fixture.root());
  VirtualDisplay display;
  const std::vector<std::string> environment = base_environment(fixture.runtime_dir());
  std::vector<std::string> program_environment = environment;
  program_environment.push_back("APPDATA=" + fixture.appdata(20));

  struct Variant {
    std::vector<std::string> argv;
    const std::vector<std::string>* environment;
    std::vector<double> rss;
    std::vector<double> hwm;
  };
  constexpr int VARIANTS = 4;
  Variant variants[VARIANTS] = {
      {{bare}, &environment, {}, {}},
      {{fixture.program()}, &program_environment, {}, {}},
      {{bare, "--with-text"}, &environment, {}, {}},
      {{fixture.program(), "--language", "ru"}, &program_environment, {}, {}},
  };
  for (Variant& variant : variants) display.launch(variant.argv, *variant.environment);
  std::cout << "display " << display.name() << ", " << runs << " runs of each, " << idle.count()
            << " ms idle after the first drawing\n";
  for (int run = 0; run < runs; ++run) {
    for (int k = 0; k < VARIANTS; ++k) {
      Variant& variant = variants[(k + run) % VARIANTS];
      const auto result = display.launch(variant.argv, *variant.environment, idle);
      variant.rss.push_back(static_cast<double>(result.vm_rss_kib));
      variant.hwm.push_back(static_cast<double>(result.vm_hwm_kib));
    }
  }
  const std::vector<double>& bare_rss = variants[0].rss;
  const std::vector<double>& bare_hwm = variants[0].hwm;
  const std::vector<double>& program_rss = variants[1].rss;
  const std::vector<double>& program_hwm = variants[1].hwm;
  const Comparison rss{"resident memory idle (VmRSS): program with 20 terminals vs bare window with text",
                       "program, 20 terminals", "bare window with one line of text", "KiB", program_rss,
                       variants[2].rss, 1.12};
  const Comparison hwm{"peak resident memory (VmHWM): program with 20 terminals vs bare window with text",
                       "program, 20 terminals", "bare window with one line of text", "KiB", program_hwm,
                       variants[2].hwm, 1.12};
  const Comparison text_reference{"resident memory idle (VmRSS, for reference): program with 20 terminals vs bare window",
                                  "program, 20 terminals", "bare window", "KiB", program_rss, bare_rss, 0};
  (void)bare_hwm;
  const Comparison text_cost{"resident memory idle (VmRSS, for reference): bare window with text vs bare window",
                             "bare window with one line of text", "bare window", "KiB", variants[2].rss, bare_rss, 0};
  const Comparison language_rss{"resident memory idle (VmRSS): program with 20 terminals in Russian vs in English",
                                "program, 20 terminals, --language ru", "program, 20 terminals", "KiB", variants[3].rss,
                                program_rss, 1.05};
  const Comparison language_hwm{"peak resident memory (VmHWM): program with 20 terminals in Russian vs in English",
                                "program, 20 terminals, --language ru", "program, 20 terminals", "KiB", variants[3].hwm,
                                program_hwm, 1.05};
  print(rss);
  print(hwm);
  print(language_rss);
  print(language_hwm);
  print(text_reference);
  print(text_cost);
  return rss.met() && hwm.met() && language_rss.met() && language_hwm.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_memory: " << failure.what() << '\n';
  return 2;
}
