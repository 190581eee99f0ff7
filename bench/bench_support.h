#pragma once
// Helpers shared by the benchmark programs: timing, medians, scratch folders, fixtures
// and the printed report.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start);

double median(std::vector<double> values);

// A scratch folder below $BENCH_TMPDIR (or /tmp), removed with everything in it when it goes.
class ScratchDir {
 public:
  explicit ScratchDir(std::string_view tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Fills `bytes` with the generator's next words (a whole word at a time; a tail shorter than
// a word is left as it is).
void fill_random(std::string& bytes, std::mt19937_64& random);

// Writes `bytes` to `file`, replacing it. Throws std::runtime_error on failure.
void write_file(const std::filesystem::path& file, std::string_view bytes);

// origin.txt as MetaTrader writes it: UTF-16 LE with a byte-order mark. `text` is ASCII.
std::string origin_bytes(std::string_view text);

// A terminal data folder name like MetaTrader's: 32 upper-case hexadecimal digits.
std::string terminal_folder_name(std::uint64_t index);

// Creates `count` terminals below <appdata>/MetaQuotes/Terminal, each with an MQL5 folder
// (and its Experts, Indicators and Scripts folders when `category_folders`) and an origin.txt
// naming "C:\Program Files\Broker <n> MT5 Terminal".
void make_terminals(const std::filesystem::path& appdata, int count, bool category_folders);

// The value of an integer option "--name=value" among the arguments, or `fallback`.
int int_option(int argc, char** argv, std::string_view name, int fallback);

// One measured pair: the subject and its baseline, each the median of its runs.
struct Comparison {
  std::string name;
  std::string subject;
  std::string baseline;
  std::string unit;
  std::vector<double> subject_runs;
  std::vector<double> baseline_runs;
  double target;  // the largest ratio allowed; 0 for none

  double subject_median() const { return median(subject_runs); }
  double baseline_median() const { return median(baseline_runs); }
  double ratio() const { return subject_median() / baseline_median(); }
  bool met() const { return target <= 0 || ratio() <= target; }
};

// Prints the runs, the medians, the ratio and whether the target is met.
void print(const Comparison& comparison);

// Prints a line describing this machine (CPU, cores, memory, kernel, file system of `folder`).
void print_machine(const std::filesystem::path& folder);

}  // namespace bench
