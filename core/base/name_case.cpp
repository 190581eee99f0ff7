#include "base/name_case.h"

#include <algorithm>

#include "base/case_folding.h"

namespace installer {

std::string comparable_entry(std::string_view entry) {
  std::string name(entry);
  std::replace(name.begin(), name.end(), '\\', '/');
  return platform_ignores_name_case() ? fold_case(name) : name;
}

}  // namespace installer
