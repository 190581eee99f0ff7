#pragma once
// Tests run as root in CI, where file modes do not stop writes. To meet a folder that really
// cannot be written, the operation runs in a forked child that has dropped the capabilities
// that let root ignore file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER).

#include <functional>
#include <optional>
#include <string>

namespace installer::test {

// Whether this platform can run code without the override rights (Linux only).
bool can_run_without_overrides();

// In such a child (Linux): makes writes past `bytes` in any file fail with EFBIG rather than
// raise SIGXFSZ, as a disk that fills up part-way. False when the limit cannot be set.
bool limit_file_size(long bytes);

// Runs `work` in a child process without the override rights and gives back the text it
// returned; nothing when the child could not be started or did not finish normally.
std::optional<std::string> run_without_overrides(const std::function<std::string()>& work);

}  // namespace installer::test
