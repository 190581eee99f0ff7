// The signed kit's check on a large kit: a kit of --files files of --file-mib MiB each
// (default 10 x 91 MiB, about 910 MiB), signed by a key made for this run, checked as an
// install checks it (its signature, then every file opened and hashed once through its
// handle, on one thread), against `sha256sum` of the same files (one thread too; target
// <= 1.2x). Warm cache: the files are read once, untimed, before the first run.
// The fixture lies in $BENCH_TMPDIR (default /tmp).
// Usage: bench_kit_check [--files=N] [--file-mib=N] [--runs=N]

#include <sys/wait.h>

#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "config/config_store.h"
#include "config/file_lists.h"
#include "deploy/kit.h"
#include "deploy/kit_contents.h"
#include "deploy/kit_signature.h"
#include "tools/sign_kit/kit_signing.h"

namespace fs = std::filesystem;

namespace {

// The check an install makes before its first terminal; throws when it refuses the kit.
void check_kit(const fs::path& kit_dir, const installer::FileLists& lists, const installer::KitPublicKey& key) {
  const installer::Kit kit = installer::prepare_kit(kit_dir, lists);
  const installer::KitSignature signature = installer::check_kit_signature(kit, {key});
  if (signature.state != installer::SignatureState::Signed) throw std::runtime_error("the kit is not signed whole");
  if (installer::check_kit_contents(kit, signature).refusal) throw std::runtime_error("the kit files are not as signed");
}

// `sha256sum` of the files, its output dropped; throws when it fails.
void sha256sum(const std::vector<fs::path>& files) {
  std::string command = "sha256sum";
  for (const fs::path& file : files) command += " '" + file.string() + "'";  // the scratch folder's names: no quotes
  command += " >/dev/null";
  const int status = std::system(command.c_str());
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("sha256sum failed");
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace bench;
  const int file_count = int_option(argc, argv, "files", 10);
  const int file_mib = int_option(argc, argv, "file-mib", 91);
  const int runs = int_option(argc, argv, "runs", 7);

  ScratchDir scratch("kit-check");
  print_machine(scratch.path());

  // The kit: experts of random bytes, listed and signed.
  installer::FileLists lists;
  std::vector<fs::path> files;
  std::mt19937_64 random(20270102);
  std::string content(static_cast<std::size_t>(file_mib) * 1024 * 1024, '\0');
  for (int i = 0; i < file_count; ++i) {
    fill_random(content, random);
    const std::string name = "Expert_" + std::to_string(i) + ".ex5";
    lists.experts.push_back(name);
    files.push_back(scratch.path() / name);
    write_file(files.back(), content);
  }
  content = std::string();
  if (!installer::save_config(scratch.path(), lists).ok()) throw std::runtime_error("the kit's lists were not saved");
  installer::SecretKey key;
  installer::generate_key(key);
  installer::write_signed_kit(scratch.path(), installer::sign_kit(scratch.path(), "1.0", key));
  std::cout << "kit: " << file_count << " files of " << file_mib << " MiB (" << file_count * file_mib
            << " MiB); " << runs << " runs of each, alternating; warm cache\n";

  sha256sum(files);  // warms the cache
  std::vector<double> check_runs, sum_runs;
  const auto timed = [](std::vector<double>& into, auto&& work) {
    const Clock::time_point start = Clock::now();
    work();
    into.push_back(seconds_since(start));
  };
  for (int run = 0; run < runs; ++run) {
    const auto check = [&] { timed(check_runs, [&] { check_kit(scratch.path(), lists, key.public_key); }); };
    const auto sum = [&] { timed(sum_runs, [&] { sha256sum(files); }); };
    if (run % 2 == 0) {
      check();
      sum();
    } else {
      sum();
      check();
    }
  }
  const Comparison comparison{"the check of a signed kit of " + std::to_string(file_count * file_mib) +
                                  " MiB (signature, every file hashed through its handle)",
                              "check_kit_contents", "sha256sum", "s", check_runs, sum_runs, 1.2};
  print(comparison);
  return comparison.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_kit_check: " << failure.what() << '\n';
  return 2;
}
