#include "terminals/environment.h"

namespace installer {

// Outside Windows the terminals run under Wine; their folders are found in the prefixes.
std::vector<std::string> running_terminal_folders() { return {}; }

}  // namespace installer
