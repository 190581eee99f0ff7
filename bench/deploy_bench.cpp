// Install and uninstall: a 10-file, 20 MiB kit into 200 terminals with deploy_to_terminals,
// against a baseline that copies the same files with the kernel's copy (copy_file_range) and sets their times, and deletes them with unlink
// (target <= 1.1x for install; uninstall is reported against it for reference), and against
// the honest floor of a crash-safe install: per terminal, every file copied to a temporary
// name and synced, each renamed over its target, each category folder synced once (target
// <= 1.2x), fresh and over an earlier kit; the uninstall against the floor of a durable one:
// each file unlinked, then one syncfs per terminal (target <= 1.1x). And the signed kit's
// share: the install as the program runs it for a kit signed by a key the bench makes (its
// signature checked, every file opened and hashed once, the copies read from those handles)
// against the same install of the same files unsigned, as --allow-unsigned runs it (target
// <= 1.05x).
// The fixture lies in $BENCH_TMPDIR (default /tmp), on a real disk unless pointed elsewhere.
// The written data is flushed with syncfs() before every timed phase, untimed, so each
// phase starts with no dirty pages left by the one before; the kit itself stays cached.
// Nothing is dropped from the page cache (that needs root and disturbs the whole machine).
// Usage: bench_deploy [--terminals=N] [--file-kib=N] [--runs=N]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "config/config_store.h"
#include "config/file_lists.h"
#include "deploy/deploy.h"
#include "deploy/kit_contents.h"
#include "deploy/kit_signature.h"
#include "terminals/discovery.h"
#include "tools/sign_kit/kit_signing.h"

namespace fs = std::filesystem;

namespace {

const char* const CATEGORY_DIRS[] = {"MQL5/Experts", "MQL5/Indicators", "MQL5/Scripts", "MQL5/Profiles/Templates"};

struct PlainCopy {
  std::string source;
  std::string subfolder;  // category folder below a terminal
  std::string name;
};

std::vector<PlainCopy> plain_copies(const fs::path& kit_dir, const installer::FileLists& lists) {
  std::vector<PlainCopy> copies;
  for (std::size_t c = 0; c < installer::ALL_CATEGORIES.size(); ++c) {
    for (const std::string& name : installer::list_of(lists, installer::ALL_CATEGORIES[c]))
      copies.push_back({(kit_dir / name).string(), CATEGORY_DIRS[c], name});
  }
  return copies;
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The baseline copy: the kernel copies the content, then the times are set.
void plain_copy(const std::string& source, const std::string& target) {
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) fail(source);
  struct stat status {};
  if (::fstat(from, &status) != 0) fail(source);
  const int to = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 07777);
  if (to < 0) fail(target);
  for (off_t left = status.st_size; left > 0;) {
    const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, static_cast<std::size_t>(left), 0);
    if (copied <= 0) fail(target);
    left -= copied;
  }
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
  if (::futimens(to, times) != 0) fail(target);
  if (::close(to) != 0) fail(target);
  ::close(from);
}

void sync_or_fail(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) fail(path);
  ::close(fd);
}

// The floor of a crash-safe install: what no install that survives a power cut can skip.
void crash_safe_floor(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    std::vector<std::string> folders;
    for (const PlainCopy& copy : copies) {
      const std::string target = terminal.path + '/' + copy.subfolder + '/' + copy.name;
      const std::string temporary = terminal.path + '/' + copy.subfolder + "/." + copy.name + ".floor.part";
      plain_copy(copy.source, temporary);
      sync_or_fail(temporary, O_RDONLY);
      if (::rename(temporary.c_str(), target.c_str()) != 0) fail(target);
      const std::string folder = terminal.path + '/' + copy.subfolder;
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) sync_or_fail(folder, O_RDONLY | O_DIRECTORY);
  }
}

// The floor of a durable uninstall: each terminal's files unlinked, then one syncfs, so that
// what is reported removed stays removed after a power cut.
void durable_uninstall_floor(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    for (const PlainCopy& copy : copies) {
      const std::string target = terminal.path + '/' + copy.subfolder + '/' + copy.name;
      if (::unlink(target.c_str()) != 0) fail(target);
    }
    const int fd = ::open(terminal.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) fail(terminal.path);
    ::close(fd);
  }
}

void plain_install(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    for (const PlainCopy& copy : copies) plain_copy(copy.source, terminal.path + '/' + copy.subfolder + '/' + copy.name);
  }
}

void plain_uninstall(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    for (const PlainCopy& copy : copies) {
      const std::string target = terminal.path + '/' + copy.subfolder + '/' + copy.name;
      if (::unlink(target.c_str()) != 0) fail(target);
    }
  }
}

// Every terminal holds exactly the kit, with its sizes and modification times.
bool holds_kit(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    for (const PlainCopy& copy : copies) {
      struct stat source {}, target {};
      if (::stat(copy.source.c_str(), &source) != 0) return false;
      if (::stat((terminal.path + '/' + copy.subfolder + '/' + copy.name).c_str(), &target) != 0) return false;
      if (source.st_size != target.st_size || source.st_mtim.tv_sec != target.st_mtim.tv_sec ||
          source.st_mtim.tv_nsec != target.st_mtim.tv_nsec)
        return false;
    }
  }
  return true;
}

bool holds_nothing(const std::vector<installer::TerminalInfo>& terminals, const std::vector<PlainCopy>& copies) {
  for (const installer::TerminalInfo& terminal : terminals) {
    for (const PlainCopy& copy : copies) {
      struct stat target {};
      if (::lstat((terminal.path + '/' + copy.subfolder + '/' + copy.name).c_str(), &target) == 0) return false;
    }
  }
  return true;
}

// User and system CPU time of this process so far, in seconds.
double cpu_seconds() {
  rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An install as the program's front ends run it: the kit's signature checked with the keys
// trusted, a signed kit's files opened and hashed once, every copy read from those handles.
// The check alone: what an install does before its first terminal.
installer::CheckedKit check_kit(const installer::Kit& kit, const std::vector<installer::KitPublicKey>& trusted) {
  const installer::KitSignature signature = installer::check_kit_signature(kit, trusted);
  if (installer::signature_refusal(signature)) throw std::runtime_error("the bench's kit is refused");
  installer::CheckedKit checked = installer::check_kit_contents(kit, signature);
  if (checked.refusal) throw std::runtime_error("the bench's kit files are not as signed");
  return checked;
}

installer::DeployOutcome checked_install(const fs::path& kit_dir, const installer::FileLists& lists,
                                         const std::vector<installer::KitPublicKey>& trusted,
                                         const std::vector<installer::TerminalInfo>& terminals) {
  const installer::Kit kit = installer::prepare_kit(kit_dir, lists);
  const installer::CheckedKit checked = check_kit(kit, trusted);
  installer::DeployOptions options;
  options.opened = &checked.files;
  return installer::deploy_to_terminals(installer::DeployCommand::Install, kit, terminals, options);
}

// Writes everything dirty on the fixture's file system to disk.
void flush(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail(folder.string());
  ::syncfs(fd);
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace bench;
  const int terminal_count = int_option(argc, argv, "terminals", 200);
  const int file_kib = int_option(argc, argv, "file-kib", 2048);
  const int runs = int_option(argc, argv, "runs", 7);

  ScratchDir scratch("deploy");
  print_machine(scratch.path());

  // The kit: the ten default file names, each file_kib of random bytes, with old times.
  const fs::path kit_dir = scratch.path() / "program";
  fs::create_directories(kit_dir);
  const installer::FileLists lists = installer::DEFAULT_CONFIG;
  const std::vector<PlainCopy> copies = plain_copies(kit_dir, lists);
  std::mt19937_64 random(20260101);
  std::string content(static_cast<std::size_t>(file_kib) * 1024, '\0');
  for (const PlainCopy& copy : copies) {
    fill_random(content, random);
    write_file(copy.source, content);
    const struct timespec times[2] = {{1700000000, 123456789}, {1690000000, 987654321}};
    ::utimensat(AT_FDCWD, copy.source.c_str(), times, 0);
  }

  // The same files signed, in a folder of their own, by a key made for this run: the bench
  // passes it to the check as the front ends pass the keys compiled in.
  const fs::path signed_dir = scratch.path() / "signed";
  fs::create_directories(signed_dir);
  for (const PlainCopy& copy : copies) {
    fs::copy_file(copy.source, signed_dir / copy.name);
    fs::last_write_time(signed_dir / copy.name, fs::last_write_time(copy.source));
  }
  if (!installer::save_config(kit_dir, lists).ok() || !installer::save_config(signed_dir, lists).ok())
    throw std::runtime_error("the kit's lists were not saved");
  installer::SecretKey key;
  installer::generate_key(key);
  installer::write_signed_kit(signed_dir, installer::sign_kit(signed_dir, "1.0", key));
  const std::vector<installer::KitPublicKey> trusted{key.public_key};

  const fs::path appdata = scratch.path() / "appdata";
  make_terminals(appdata, terminal_count, true);
  installer::ScanEnvironment environment;
  environment.appdata = appdata.string();
  const std::vector<installer::TerminalInfo> terminals = installer::get_mt5_folders(environment);
  for (const installer::TerminalInfo& terminal : terminals) fs::create_directories(fs::path(terminal.path) / CATEGORY_DIRS[3]);
  if (terminals.size() != static_cast<std::size_t>(terminal_count)) throw std::runtime_error("fixture scan failed");

  const double kit_mib = static_cast<double>(copies.size()) * file_kib / 1024.0;
  std::cout << "kit: " << copies.size() << " files, " << kit_mib << " MiB; " << terminal_count << " terminals ("
            << kit_mib * terminal_count / 1024.0 << " GiB per install); " << runs
            << " runs of each, alternating; syncfs before each timed phase (untimed)\n";

  // Wall time of each phase, and its CPU time (user + system) beside it: the disk's
  // writeback makes the wall times of the large copies vary from round to round, the CPU
  // time shows what the copying itself costs.
  std::vector<double> install_runs, uninstall_runs, copy_runs, unlink_runs, floor_runs, floor_unlink_runs, unused;
  std::vector<double> install_over_runs, floor_over_runs, signed_runs, unsigned_runs, check_runs;
  std::map<const std::vector<double>*, std::vector<double>> cpu_runs;
  const auto timed = [&](std::vector<double>& into, auto&& work) {
    flush(scratch.path());
    const double cpu_start = cpu_seconds();
    const Clock::time_point start = Clock::now();
    work();
    into.push_back(seconds_since(start));
    cpu_runs[&into].push_back(cpu_seconds() - cpu_start);
  };
  const auto program_round = [&] {
    installer::DeployOutcome installed;
    timed(install_runs, [&] {
      installed = installer::deploy_to_terminals(installer::DeployCommand::Install,
                                                 installer::prepare_kit(kit_dir, lists), terminals);
    });
    if (installed.served() != terminal_count || !holds_kit(terminals, copies))
      throw std::runtime_error("the install did not install the kit everywhere");
    // Again over the kit now in place: every file has an earlier copy to set aside and delete.
    installer::DeployOptions force;
    force.force = true;
    timed(install_over_runs, [&] {
      installed = installer::deploy_to_terminals(installer::DeployCommand::Install,
                                                 installer::prepare_kit(kit_dir, lists), terminals, force);
    });
    if (installed.served() != terminal_count || !holds_kit(terminals, copies))
      throw std::runtime_error("the install over an earlier kit did not install the kit everywhere");
    installer::DeployOutcome removed;
    timed(uninstall_runs, [&] {
      removed = installer::deploy_to_terminals(installer::DeployCommand::Uninstall,
                                               installer::prepare_kit(kit_dir, lists), terminals);
    });
    if (removed.served() != terminal_count || !holds_nothing(terminals, copies))
      throw std::runtime_error("the uninstall left files behind");
  };
  // The signed kit's install against the same install unsigned, each fresh, in turn first.
  const auto signature_round = [&](bool signed_first) {
    for (const bool is_signed : {signed_first, !signed_first}) {
      installer::DeployOutcome installed;
      timed(is_signed ? signed_runs : unsigned_runs,
            [&] { installed = checked_install(is_signed ? signed_dir : kit_dir, lists, trusted, terminals); });
      if (installed.served() != terminal_count) throw std::runtime_error("the checked install did not serve everywhere");
      plain_uninstall(terminals, copies);
    }
    timed(check_runs, [&] { check_kit(installer::prepare_kit(signed_dir, lists), trusted); });
  };
  const auto plain_round = [&](std::vector<double>& copy_into, std::vector<double>& unlink_into) {
    timed(copy_into, [&] { plain_install(terminals, copies); });
    if (!holds_kit(terminals, copies)) throw std::runtime_error("the baseline copy is incomplete");
    timed(unlink_into, [&] { plain_uninstall(terminals, copies); });
  };
  const auto floor_round = [&] {
    timed(floor_runs, [&] { crash_safe_floor(terminals, copies); });
    if (!holds_kit(terminals, copies)) throw std::runtime_error("the crash-safe floor is incomplete");
    timed(floor_over_runs, [&] { crash_safe_floor(terminals, copies); });
    timed(floor_unlink_runs, [&] { durable_uninstall_floor(terminals, copies); });
  };

  // One unmeasured round first: the first gigabytes written into a fresh fixture are far
  // slower (page cache growth, first block allocation) than any later round, whichever
  // side runs it.
  plain_round(unused, unused);
  std::cout << "  warm-up round done\n" << std::flush;
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) {
      program_round();
      floor_round();
      plain_round(copy_runs, unlink_runs);
      signature_round(true);
    } else {
      signature_round(false);
      plain_round(copy_runs, unlink_runs);
      floor_round();
      program_round();
    }
    std::cout << "  run " << run + 1 << " of " << runs << " done\n" << std::flush;
  }
  flush(scratch.path());

  const Comparison install{"install of the kit into " + std::to_string(terminal_count) + " terminals",
                           "deploy_to_terminals", "copy_file_range + futimens", "s", install_runs, copy_runs, 1.1};
  // For reference: a reported uninstall is made durable (one syncfs), which a bare unlink is not.
  const Comparison uninstall{"uninstall of the kit from " + std::to_string(terminal_count) + " terminals (for reference)",
                             "deploy_to_terminals", "unlink", "s", uninstall_runs, unlink_runs, 0};
  const Comparison install_cpu{"install, CPU time (for reference)", "deploy_to_terminals",
                               "copy_file_range + futimens", "s", cpu_runs[&install_runs], cpu_runs[&copy_runs], 0};
  const Comparison safe_install_cpu{"install against the crash-safe floor, CPU time (for reference)",
                                    "deploy_to_terminals", "crash-safe floor", "s", cpu_runs[&install_runs],
                                    cpu_runs[&floor_runs], 0};
  const Comparison uninstall_cpu{"uninstall, CPU time (for reference)", "deploy_to_terminals", "unlink", "s",
                                 cpu_runs[&uninstall_runs], cpu_runs[&unlink_runs], 0};
  const Comparison safe_install{"install against the crash-safe floor (copy to a temporary name, sync each, rename "
                                "each, sync each category folder)",
                                "deploy_to_terminals", "crash-safe floor", "s", install_runs, floor_runs, 1.2};
  const Comparison safe_install_over{"install over an earlier kit against the crash-safe floor over it",
                                     "deploy_to_terminals", "crash-safe floor", "s", install_over_runs, floor_over_runs, 1.2};
  const Comparison durable_uninstall{"uninstall against the floor of a durable one (unlink each file, one syncfs per "
                                     "terminal)",
                                     "deploy_to_terminals", "unlink + syncfs", "s", uninstall_runs, floor_unlink_runs, 1.1};
  // The medians for reference; the target is judged on the pairs: each signed install ran
  // beside an unsigned one, in turn first, and the rounds drift with the disk's writeback more
  // than the check costs.
  const Comparison signed_install{"install of a signed kit (signature checked, each file hashed once, copies from its "
                                  "handle) against the same kit unsigned (--allow-unsigned)",
                                  "signed kit", "unsigned kit", "s", signed_runs, unsigned_runs, 0};
  std::vector<double> pair_ratios;
  for (std::size_t i = 0; i < signed_runs.size(); ++i) pair_ratios.push_back(signed_runs[i] / unsigned_runs[i]);
  const double pair_ratio = median(pair_ratios);
  const Comparison signed_install_cpu{"install of a signed kit against it unsigned, CPU time (for reference)",
                                      "signed kit", "unsigned kit", "s", cpu_runs[&signed_runs], cpu_runs[&unsigned_runs], 0};
  print(install);
  print(safe_install);
  print(safe_install_over);
  print(uninstall);
  print(durable_uninstall);
  print(install_cpu);
  print(safe_install_cpu);
  print(uninstall_cpu);
  print(signed_install);
  std::cout << "  median of the paired ratios (signed / unsigned, the same round): " << pair_ratio
            << "x (target <= 1.05x: " << (pair_ratio <= 1.05 ? "met" : "MISSED") << ")\n";
  print(signed_install_cpu);
  const Comparison check_share{"the check alone (signature, each file opened and hashed) against the unsigned install",
                               "check", "unsigned install", "s", check_runs, unsigned_runs, 0.05};
  print(check_share);
  return safe_install.met() && safe_install_over.met() && durable_uninstall.met() && pair_ratio <= 1.05 && check_share.met() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bench_deploy: " << failure.what() << '\n';
  return 2;
}
