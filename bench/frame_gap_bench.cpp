// The window while it installs: the longest gap between two events the window's thread
// gets to, during INSTALL FILES of a 10-file kit of 2 MiB each into 20 terminals (400 MiB
// written and synced). The real window (offscreen platform, so it paints into memory) runs
// its own event loop; a 5 ms precise timer notes when each of its ticks is handled, and the
// longest time between two ticks is the gap (what a user would feel as a frozen window).
// Target: under 100 ms.
//
// Side by side, alternating: the same timer while the window idles for as long (the
// machine's own floor: the scheduler and the timer's resolution), and, for reference, the
// same install run on the window's thread as the window ran it before (one gap, the whole
// install).
// Usage: bench_frame_gap [--terminals=20] [--file-kib=2048] [--runs=5]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/dialogs.h"
#include "app/modern_installer_app.h"
#include "app/theme.h"
#include "bench_support.h"
#include "config/config_format.h"
#include "config/config_store.h"
#include "deploy/deploy.h"
#include "deploy/kit.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace {

constexpr int TICK_MS = 5;
constexpr double TARGET_MS = 100;

// Boxes that answer at once; the result box ends the wait for the command.
class QuietDialogs final : public installer::Dialogs {
 public:
  void information(QWidget*, const QString&, const QString&) override { ended(); }
  void warning(QWidget*, const QString&, const QString& text) override {
    std::cerr << "warning: " << text.toStdString() << '\n';
    ended();
  }
  void error(QWidget*, const QString&, const QString& text) override {
    std::cerr << "error: " << text.toStdString() << '\n';
    ended();
  }
  bool ask_yes_no(QWidget*, const QString&, const QString&) override { return true; }
  bool ask_risky(QWidget*, const QString&, const QString&) override { return true; }
  QString choose_folder(QWidget*, const QString&) override { return {}; }

  QEventLoop* loop = nullptr;

 private:
  void ended() {
    if (loop != nullptr) loop->quit();
  }
};

// Notes the longest time between two of its ticks while it runs.
class GapMeter {
 public:
  GapMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(TICK_MS);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    last_ = clock_.nsecsElapsed();
    timer_.start();
  }
  // The longest gap in milliseconds, up to now (the time since the last tick included).
  double stop() {
    timer_.stop();
    longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
    return static_cast<double>(longest_) / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

void make_kit(const fs::path& program_dir, int file_kib) {
  fs::create_directories(program_dir);
  std::mt19937_64 random(42);
  const installer::FileLists lists = installer::DEFAULT_CONFIG;
  for (const installer::Category category : installer::ALL_CATEGORIES) {
    for (const std::string& name : installer::list_of(lists, category)) {
      std::string bytes(static_cast<std::size_t>(file_kib) * 1024, '\0');
      for (char& c : bytes) c = static_cast<char>(random());
      bench::write_file(program_dir / name, bytes);
    }
  }
  bench::write_file(program_dir / installer::CONFIG_FILENAME, installer::serialize_config(lists));
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int terminals = bench::int_option(argc, argv, "terminals", 20);
  const int file_kib = bench::int_option(argc, argv, "file-kib", 2048);
  const int runs = bench::int_option(argc, argv, "runs", 5);
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  installer::apply_blue_theme(application, installer::Appearance::Light);

  try {
    bench::ScratchDir scratch("frame-gap");
    bench::print_machine(scratch.path());
    make_kit(scratch.path() / "program", file_kib);
    bench::make_terminals(scratch.path() / "appdata", terminals, false);
    std::cout << "INSTALL FILES of 10 files of " << file_kib << " KiB into " << terminals << " terminals, "
              << runs << " runs\n";

    installer::AppContext context;
    context.program_dir = scratch.path() / "program";
    context.environment.appdata = (scratch.path() / "appdata").string();
    std::ostringstream diagnostics;
    context.diagnostics = &diagnostics;
    QuietDialogs dialogs;
    installer::ModernInstallerApp window(context, dialogs);
    window.resize(600, 850);
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton*>("btn_select_all")->click();
    auto* install = window.findChild<QPushButton*>("btn_install");

    std::vector<double> install_gaps;
    std::vector<double> idle_gaps;
    std::vector<double> install_seconds;
    std::vector<double> blocking_gaps;
    GapMeter meter;
    const installer::Kit kit = installer::prepare_kit(context.program_dir, installer::load_config(context.program_dir).lists);
    const std::vector<installer::TerminalInfo> all = installer::get_mt5_folders(context.environment);
    for (int run = 0; run < runs; ++run) {
      // The install, as the user starts it.
      QEventLoop until_done;
      dialogs.loop = &until_done;
      meter.start();
      QElapsedTimer took;
      took.start();
      install->click();
      until_done.exec();
      install_gaps.push_back(meter.stop());
      install_seconds.push_back(static_cast<double>(took.elapsed()) / 1000.0);

      // The idle window for as long.
      QEventLoop idle;
      QTimer::singleShot(static_cast<int>(install_seconds.back() * 1000), &idle, &QEventLoop::quit);
      meter.start();
      idle.exec();
      idle_gaps.push_back(meter.stop());

      // The same install on the window's thread, as before: nothing is handled meanwhile.
      meter.start();
      QApplication::processEvents();
      installer::deploy_to_terminals(installer::DeployCommand::Install, kit, all);
      QApplication::processEvents();
      blocking_gaps.push_back(meter.stop());
      std::cout << "  run " << run + 1 << ": longest gap " << install_gaps.back() << " ms during the install ("
                << install_seconds.back() << " s), " << idle_gaps.back() << " ms idle, " << blocking_gaps.back()
                << " ms on the window's thread\n";
    }

    const bench::Comparison against_idle{"longest gap between two handled events, install vs idle (for reference)",
                                         "install on its thread", "idle window", "ms", install_gaps, idle_gaps, 0};
    bench::print(against_idle);
    const double worst = *std::max_element(install_gaps.begin(), install_gaps.end());
    std::cout << "the install on the window's thread, as before: median gap " << bench::median(blocking_gaps)
              << " ms (the whole install)\n";
    std::cout << "longest gap during an install, worst of " << runs << " runs: " << worst << " ms, target < "
              << TARGET_MS << " ms: " << (worst < TARGET_MS ? "met" : "MISSED") << '\n';
    return worst < TARGET_MS ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "bench_frame_gap: " << error.what() << '\n';
    return 2;
  }
}
