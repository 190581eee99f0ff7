// Scan: get_mt5_folders over 10,000 terminal data folders, each with its MQL5 folder and
// origin.txt, against a baseline that lists the same folders and reads the same files with
// plain system calls (target <= 1.5x).
// The baseline does the least the result needs: readdir, one stat of MQL5 per folder (the
// test that makes a folder a terminal), open/read/close of origin.txt, and it keeps each
// path with the file's bytes, as the scan keeps each path with its name.
// Both run on a warm cache: the fixture is read once before the runs, and nothing is
// dropped from the page cache (that needs root and disturbs the whole machine).
// Usage: bench_scan [--terminals=N] [--runs=N]

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "terminals/discovery.h"

namespace {

struct RawTerminal {
  std::string path;
  std::string origin;
};

std::vector<RawTerminal> plain_scan(const std::string& root) {
  std::vector<RawTerminal> found;
  DIR* listing = ::opendir(root.c_str());
  if (listing == nullptr) return found;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    std::string path = root + '/' + entry->d_name;
    struct stat status {};
    if (entry->d_type != DT_DIR && (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) continue;
    if (::stat((path + "/MQL5").c_str(), &status) != 0) continue;
    std::string origin;
    const int fd = ::open((path + "/origin.txt").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      char buffer[4096];
      ssize_t got = 0;
      while ((got = ::read(fd, buffer, sizeof buffer)) > 0) origin.append(buffer, static_cast<std::size_t>(got));
      ::close(fd);
    }
    found.push_back({std::move(path), std::move(origin)});
  }
  ::closedir(listing);
  return found;
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace bench;
  const int terminals = int_option(argc, argv, "terminals", 10000);
  const int runs = int_option(argc, argv, "runs", 11);

  ScratchDir scratch("scan");
  print_machine(scratch.path());
  const Clock::time_point made = Clock::now();
  make_terminals(scratch.path(), terminals, false);
  std::cout << terminals << " terminal folders made in " << seconds_since(made) << " s; " << runs
            << " runs of each, alternating, warm cache\n";

  installer::ScanEnvironment environment;
  environment.appdata = scratch.path().string();
  const std::string root = installer::terminal_root(*environment.appdata);

  // Warm-up and a check that both see every terminal.
  const std::size_t scanned = installer::get_mt5_folders(environment).size();
  const std::size_t listed = plain_scan(root).size();
  if (scanned != static_cast<std::size_t>(terminals) || listed != scanned) {
    std::cerr << "bench_scan: the scan found " << scanned << " and the baseline " << listed << " of "
              << terminals << " terminals\n";
    return 2;
  }

  std::vector<double> scan_runs, plain_runs;
  std::size_t sink = 0;
  for (int run = 0; run < runs; ++run) {
    for (int k = 0; k < 2; ++k) {
      const Clock::time_point start = Clock::now();
      if ((k + run) % 2 == 0) {
        sink += installer::get_mt5_folders(environment).size();
        scan_runs.push_back(seconds_since(start));
      } else {
        sink += plain_scan(root).size();
        plain_runs.push_back(seconds_since(start));
      }
    }
  }
  if (sink != 2 * static_cast<std::size_t>(runs) * static_cast<std::size_t>(terminals)) return 2;

  const Comparison scan{"scan of " + std::to_string(terminals) + " terminals: get_mt5_folders vs plain calls",
                        "get_mt5_folders", "opendir/readdir + stat + open/read", "s", scan_runs, plain_runs, 1.5};
  print(scan);
  return scan.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_scan: " << failure.what() << '\n';
  return 2;
}
