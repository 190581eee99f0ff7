#pragma once
// The table of kits the signature check tells apart: a program folder's signed kit, changed
// one way per case, with what every front end must make of it. The command line's and the
// window's tests run each case through their own front end.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/sign_kit/secret_key_file.h"

namespace installer::test {

struct KitTampering {
  std::string name;
  // Changes the signed kit in the program folder it is given.
  std::function<void(const std::filesystem::path& kit)> change;
  std::string state;  // kit.signature.state in --json
  // The refusal's error.code, or the question's ("kit_not_signed"); "" when it installs as it is.
  std::string code;
  bool asked = false;    // `code` is asked about after the terminals are chosen: --allow-unsigned runs it
  bool trusted = true;   // the build trusts the kit's key; false: a build with no key
};

// Every case, for a kit signed by `key` whose lists name at least one expert (that file at
// least two bytes long). Cases that need a file kind the platform lacks (a FIFO) are left out.
std::vector<KitTampering> kit_tamperings(const SecretKey& key);

// Things a bounded read must refuse without blocking or reading without end, made at a path
// where nothing is: a FIFO and a link to /dev/zero on POSIX; none on Windows.
struct EndlessFile {
  const char* name;
  void (*make)(const std::filesystem::path& at);
};
std::vector<EndlessFile> endless_files();

// A copy of a folder's tree, put back whole (what the case changed removed first).
class FolderSnapshot {
 public:
  explicit FolderSnapshot(std::filesystem::path folder);
  ~FolderSnapshot();
  FolderSnapshot(const FolderSnapshot&) = delete;
  FolderSnapshot& operator=(const FolderSnapshot&) = delete;
  void restore() const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path saved_;
};

}  // namespace installer::test
