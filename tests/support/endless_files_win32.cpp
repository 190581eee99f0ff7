#include "support/kit_tampering.h"

namespace installer::test {

// No FIFO stands at a name on Windows, and a link to a device needs rights the tests lack.
std::vector<EndlessFile> endless_files() { return {}; }

}  // namespace installer::test
