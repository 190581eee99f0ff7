// Any bytes as an entry of the file lists. An entry is refused by is_valid_entry, or each of
// its paths lies where it belongs: the kit file inside the program folder, the copy and
// removal target directly inside every category folder. Checked lexically, by this
// platform's path rules and by the Windows reading of the entry (both separators, drives,
// trailing dots and spaces dropped from a name).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "config/file_lists.h"
#include "deploy/entries.h"
#include "deploy/kit.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_entries: %s\n", what);
  std::abort();
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The names of an entry as Windows reads them: split at both separators, each name with
// its trailing dots and spaces dropped.
std::vector<std::string_view> windows_names(std::string_view entry) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= entry.size(); ++i) {
    if (i < entry.size() && !is_separator(entry[i])) continue;
    std::string_view name = entry.substr(start, i - start);
    const std::size_t keep = name.find_last_not_of(". ");
    // A name of dots and spaces only: Windows may read it as "." or ".."; keep it whole so
    // the checks below see it.
    if (keep != std::string_view::npos) name = name.substr(0, keep + 1);
    names.push_back(name);
    start = i + 1;
  }
  return names;
}

bool is_dot_name(std::string_view name) {
  return !name.empty() && name.find_first_not_of(". ") == std::string_view::npos && name.find('.') != name.npos;
}

// Components of `path` after those of `base`, or a failure when `base` is not a prefix.
std::vector<fs::path> components_below(const fs::path& base, const fs::path& path) {
  auto b = base.begin();
  auto p = path.begin();
  for (; b != base.end(); ++b, ++p) {
    if (p == path.end() || *p != *b) fail("a path does not start with its base folder");
  }
  return std::vector<fs::path>(p, path.end());
}

// `path` lies strictly inside `base` by this platform's rules, with no step that could
// lead elsewhere; `direct` also asks for exactly one component below it.
void check_inside(const fs::path& base, const fs::path& path, bool direct) {
  const std::vector<fs::path> below = components_below(base, path);
  if (below.empty()) fail("a path names its base folder itself");
  if (direct && below.size() != 1) fail("a target does not lie directly in its category folder");
  for (const fs::path& component : below) {
    if (component.empty() || component == "." || component == ".." || component.has_root_path())
      fail("a path holds an empty, dot, dot-dot or root component below its base");
  }
  const fs::path relative = path.lexically_normal().lexically_relative(base.lexically_normal());
  if (relative.empty() || *relative.begin() == ".." || relative == ".") fail("a path resolves outside its base");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string entry(reinterpret_cast<const char*>(data), size);
  const bool valid = installer::is_valid_entry(entry);
  const bool blank = installer::is_blank(entry);

  // The kit refuses the entry once for each list that holds it, unless it is valid.
  const installer::FileLists lists{{entry}, {entry}, {entry}, {entry}};
  const std::size_t expected_invalid = valid || blank ? 0 : 4;
  const fs::path program = fs::path("/fuzz") / "program";
  const installer::Kit kit = installer::prepare_kit(program, lists);
  if (kit.refused.size() != expected_invalid) fail("the kit's refused entries disagree with is_valid_entry");

  if (!valid || blank) return 0;

  // The Windows reading: no root, no drive, no name that is "." or "..", no NUL.
  if (is_separator(entry.front())) fail("a valid entry starts at a root");
  if (entry.find('\0') != std::string::npos) fail("a valid entry holds a NUL");
  for (const std::string_view name : windows_names(entry)) {
    const bool letter = name.size() >= 2 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (letter && name[1] == ':') fail("a valid entry holds a drive");
    if (is_dot_name(name)) fail("a valid entry holds a name Windows reads as a step");
  }

  const std::string_view file_name = installer::entry_file_name(entry);
  if (file_name.empty() || is_dot_name(file_name)) fail("a valid entry has no file name");
  if (file_name.find_first_of("\\/") != std::string_view::npos) fail("the file name holds a separator");

  const fs::path terminal = fs::path("/fuzz") / "terminal";
  check_inside(program, installer::kit_file(program, entry), /*direct=*/false);
  for (const installer::Category category : installer::ALL_CATEGORIES) {
    const fs::path folder = installer::category_folder(terminal, category);
    const fs::path target = installer::installed_file(folder, entry);
    check_inside(folder, target, /*direct=*/true);
    if (target.filename() != installer::path_from_utf8(file_name)) fail("the target is not named after the entry");
  }
  // The kit's own paths, which install, uninstall and status use.
  for (const installer::KitFile& file : kit.files) {
    check_inside(program, file.source, /*direct=*/false);
    check_inside(installer::category_folder(terminal, file.category), kit.target(terminal, file), /*direct=*/true);
  }
  return 0;
}
