#include "base/name_case.h"

namespace installer {

bool platform_ignores_name_case() { return true; }

}  // namespace installer
