#include "bench_support.h"

#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace bench {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes its own copy, because sorting must not disturb the caller's runs, which print() lists in
// the order measured. An even count averages the two middle values: 4, 1, 3, 2 gives 2.5. No runs
// give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void fill_random(std::string& bytes, std::mt19937_64& random) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + at, &word, 8);
  }
}

ScratchDir::ScratchDir(std::string_view tag) {
  const char* base = std::getenv("BENCH_TMPDIR");
  // An empty BENCH_TMPDIR counts as unset.
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/installer-bench-" +
                        std::string(tag) + ".XXXXXX";
  // mkdtemp() creates the folder and overwrites the six X characters in place, so pattern holds
  // the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // The error code keeps remove_all() from throwing out of the destructor; leftovers are
  // tolerated.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void write_file(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, since buffered bytes may fail to reach the file only at this point.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string origin_bytes(std::string_view text) {
  std::string bytes = "\xFF\xFE";
  // Each ASCII character becomes its own byte and a zero byte: "C:" yields FF FE 43 00 3A 00.
  for (const char c : text) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

std::string terminal_folder_name(std::uint64_t index) {
  // A fixed odd multiplier spreads the indices over the whole range, so the names look random
  // and the directory's hash order differs from the creation order, as on a real machine.
  std::uint64_t a = index * 0x9E3779B97F4A7C15ULL + 0x1234567;
  // Multiplying by an odd number modulo 2^64 never maps two indices to the same value, so folder
  // names cannot collide.
  std::uint64_t b = (index + 1) * 0xC2B2AE3D27D4EB4FULL;
  // Two zero-padded halves of 16 digits and the terminating null.
  char name[33];
  std::snprintf(name, sizeof name, "%016llX%016llX", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return name;
}

void make_terminals(const fs::path& appdata, int count, bool category_folders) {
  const fs::path root = appdata / "MetaQuotes" / "Terminal";
  fs::create_directories(root);
  for (int i = 0; i < count; ++i) {
    const fs::path terminal = root / terminal_folder_name(static_cast<std::uint64_t>(i));
    fs::create_directories(terminal / "MQL5");
    if (category_folders) {
      fs::create_directory(terminal / "MQL5" / "Experts");
      fs::create_directory(terminal / "MQL5" / "Indicators");
      fs::create_directory(terminal / "MQL5" / "Scripts");
    }
    // Broker numbers start at 1 while folder indices start at 0.
    write_file(terminal / "origin.txt",
               origin_bytes("C:\\Program Files\\Broker " + std::to_string(i + 1) + " MT5 Terminal"));
  }
}

int int_option(int argc, char** argv, std::string_view name, int fallback) {
  const std::string prefix = "--" + std::string(name) + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    // The prefix includes the equals sign, so "--runs=5" matches "runs" but "--runs-x=5" does not.
    // The first match wins, and text that is not a number gives 0, not the fallback.
    if (argument.substr(0, prefix.size()) == prefix) return std::atoi(argv[i] + prefix.size());
  }
  return fallback;
}

namespace {

std::string format(double value, const std::string& unit) {
  char text[64];
  if (unit == "s") {
    std::snprintf(text, sizeof text, "%.1f ms", value * 1e3);
  } else if (unit == "KiB") {
    std::snprintf(text, sizeof text, "%.1f MiB", value / 1024.0);
  } else {
    std::snprintf(text, sizeof text, "%.3f %s", value, unit.c_str());
  }
  return text;
}

void print_runs(const std::string& label, const std::vector<double>& runs, const std::string& unit) {
  std::cout << "  " << label << " runs:";
  for (const double run : runs) std::cout << ' ' << format(run, unit);
  std::cout << '\n';
}

}  // namespace

void print(const Comparison& c) {
  std::cout << "== " << c.name << '\n';
  print_runs(c.subject, c.subject_runs, c.unit);
  print_runs(c.baseline, c.baseline_runs, c.unit);
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.3f", c.ratio());
  std::cout << "  median " << c.subject << ": " << format(c.subject_median(), c.unit) << '\n'
            << "  median " << c.baseline << ": " << format(c.baseline_median(), c.unit) << '\n'
            << "  ratio: " << ratio << "x";
  // The verdict uses the unrounded ratio: 1.1004 against a target of 1.1 prints as 1.100x and
  // still reads MISSED.
  if (c.target > 0) {
    char target[32];
    std::snprintf(target, sizeof target, "%.2f", c.target);
    std::cout << " (target <= " << target << "x: " << (c.met() ? "met" : "MISSED") << ')';
  }
  std::cout << "\n" << std::flush;
}

void print_machine(const fs::path& folder) {
  std::string cpu = "unknown CPU";
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the space after it. The first processor entry stands for the whole
      // machine.
      cpu = line.substr(line.find(':') + 2);
      break;
    }
  }
  long memory_kib = 0;
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    if (line.rfind("MemTotal:", 0) == 0) {
      // The 9 characters of "MemTotal:" are skipped, and atol() passes over the padding and stops
      // at the unit.
      memory_kib = std::atol(line.c_str() + 9);
      break;
    }
  }
  utsname system{};
  ::uname(&system);
  // The struct keyword is needed because a function of the same name hides the type.
  struct statfs fs_info {};
  std::string fs_type = "unknown";
  if (::statfs(folder.c_str(), &fs_info) == 0) {
    switch (fs_info.f_type) {
      case 0xEF53: fs_type = "ext4"; break;
      case 0x01021994: fs_type = "tmpfs"; break;
      case 0x9123683E: fs_type = "btrfs"; break;
      case 0x58465342: fs_type = "xfs"; break;
      case 0x794C7630: fs_type = "overlayfs"; break;
      default: {
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(fs_info.f_type));
        fs_type = hex;
      }
    }
  }
  std::string load;
  std::ifstream loadavg("/proc/loadavg");
  std::getline(loadavg, load);
  // The GiB figure is cut down, not rounded: 16300000 KiB prints as 15. The parent folder is
  // shown, which drops the random scratch name, and the nested finds cut the load line at its
  // third space, keeping the three averages.
  std::cout << "machine: " << cpu << ", " << ::sysconf(_SC_NPROCESSORS_ONLN) << " cores, "
            << memory_kib / (1024 * 1024) << " GiB, Linux " << system.release << "; scratch folder "
            << folder.parent_path().string() << " on " << fs_type << "; load average "
            << load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1)) << "\n";
}

}  // namespace bench
