// Installation statuses: kit_status over 1,000 terminals with the default lists
// (10 files), the kit installed in every other terminal, each terminal's folders reached
// and its files looked at through open handles as the install reaches them (run as root it
// takes the elevated walk), against a baseline that does the
// least the result needs with plain system calls: one stat per listed file per terminal on
// paths built beforehand, and a size and time comparison (target <= 1.5x). The scan of the
// same terminals is timed beside them, since the window works the statuses out right after
// it at start-up: the cost per terminal and the share of the scan are printed.
// Warm cache, as in bench_scan.
// Usage: bench_status [--terminals=N] [--runs=N]

#include <sys/stat.h>

#include <iostream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "base/text.h"
#include "config/file_lists.h"
#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "terminals/discovery.h"

namespace fs = std::filesystem;

namespace {

const char* const CATEGORY_DIRS[] = {"MQL5/Experts", "MQL5/Indicators", "MQL5/Scripts", "MQL5/Profiles/Templates"};

struct PlainTarget {
  std::string relative;  // below a terminal data folder
  struct stat kit {};
};

std::vector<PlainTarget> plain_targets(const fs::path& kit_dir, const installer::FileLists& lists) {
  std::vector<PlainTarget> targets;
  for (std::size_t c = 0; c < installer::ALL_CATEGORIES.size(); ++c) {
    for (const std::string& name : installer::list_of(lists, installer::ALL_CATEGORIES[c])) {
      PlainTarget target{std::string(CATEGORY_DIRS[c]) + "/" + name, {}};
      ::stat((kit_dir / name).c_str(), &target.kit);
      targets.push_back(target);
    }
  }
  return targets;
}

// The count of terminals where every target matches its kit file.
std::size_t plain_statuses(const std::vector<std::string>& terminals, const std::vector<PlainTarget>& targets) {
  std::size_t installed = 0;
  for (const std::string& terminal : terminals) {
    bool all = true;
    for (const PlainTarget& target : targets) {
      struct stat status {};
      const bool same = ::stat((terminal + "/" + target.relative).c_str(), &status) == 0 &&
                        status.st_size == target.kit.st_size && status.st_mtim.tv_sec == target.kit.st_mtim.tv_sec &&
                        status.st_mtim.tv_nsec == target.kit.st_mtim.tv_nsec;
      all = all && same;
    }
    if (all) ++installed;
  }
  return installed;
}

// The kit prepared once, then one status per terminal, as the window and --list work.
std::size_t installed_count(const fs::path& kit_dir, const std::vector<installer::TerminalInfo>& terminals,
                            const installer::FileLists& lists) {
  const installer::Kit kit = installer::prepare_kit(kit_dir, lists);
  std::size_t installed = 0;
  for (const installer::TerminalInfo& terminal : terminals)
    if (installer::kit_status(kit, installer::path_from_utf8(terminal.path)).state == installer::InstallState::Installed)
      ++installed;
  return installed;
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace bench;
  const int count = int_option(argc, argv, "terminals", 1000);
  const int runs = int_option(argc, argv, "runs", 21);

  ScratchDir scratch("status");
  print_machine(scratch.path());
  make_terminals(scratch.path() / "appdata", count, false);
  const fs::path kit_dir = scratch.path() / "program";
  fs::create_directories(kit_dir);
  const installer::FileLists lists = installer::DEFAULT_CONFIG;
  for (const installer::Category category : installer::ALL_CATEGORIES)
    for (const std::string& name : installer::list_of(lists, category)) write_file(kit_dir / name, "kit " + name);

  installer::ScanEnvironment environment;
  environment.appdata = (scratch.path() / "appdata").string();
  const std::vector<installer::TerminalInfo> terminals = installer::get_mt5_folders(environment);
  std::vector<installer::TerminalInfo> every_other;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    if (i % 2 == 0) every_other.push_back(terminals[i]);
    paths.push_back(terminals[i].path);
  }
  if (!installer::deploy_to_terminals(installer::DeployCommand::Install, installer::prepare_kit(kit_dir, lists), every_other).failures().empty()) {
    std::cerr << "bench_status: the install failed\n";
    return 2;
  }
  std::cout << count << " terminals, " << every_other.size() << " with the kit of " << plain_targets(kit_dir, lists).size()
            << " files; " << runs << " runs of each, alternating, warm cache\n";

  // Warm-up and a check that both see the same.
  const std::vector<PlainTarget> targets = plain_targets(kit_dir, lists);
  const std::size_t by_status = installed_count(kit_dir, terminals, lists);
  const std::size_t by_plain = plain_statuses(paths, targets);
  if (by_status != every_other.size() || by_plain != by_status) {
    std::cerr << "bench_status: installed in " << by_status << " (statuses) and " << by_plain << " (baseline) of "
              << every_other.size() << '\n';
    return 2;
  }

  std::vector<double> status_runs, plain_runs, scan_runs;
  std::size_t sink = 0;
  for (int run = 0; run < runs; ++run) {
    for (int k = 0; k < 3; ++k) {
      const Clock::time_point start = Clock::now();
      switch ((k + run) % 3) {
        case 0:
          sink += installed_count(kit_dir, terminals, lists);
          status_runs.push_back(seconds_since(start));
          break;
        case 1:
          sink += plain_statuses(paths, targets);
          plain_runs.push_back(seconds_since(start));
          break;
        default:
          sink += installer::get_mt5_folders(environment).size() / 2;
          scan_runs.push_back(seconds_since(start));
          break;
      }
    }
  }
  if (sink == 0) return 2;

  const Comparison statuses{"statuses of " + std::to_string(count) + " terminals: kit_status vs plain calls",
                            "kit_status", "stat per listed file", "s", status_runs, plain_runs, 1.5};
  print(statuses);
  const double per_terminal_us = statuses.subject_median() / count * 1e6;
  std::cout << "per terminal: " << per_terminal_us << " us; the scan of the same terminals: " << median(scan_runs)
            << " s, so the statuses add " << 100.0 * statuses.subject_median() / median(scan_runs)
            << " % to it\n";
  return statuses.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_status: " << failure.what() << '\n';
  return 2;
}
