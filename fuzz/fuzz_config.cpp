// Any bytes as installer_config.json. Loading never crashes, hangs or leaks; whatever loads,
// saved and loaded again, gives the same lists, and saving those gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/config_format.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_config: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lists = installer::parse_config(bytes);
  if (!lists) return 0;

  const std::string saved = installer::serialize_config(*lists);
  const auto reloaded = installer::parse_config(saved);
  if (!reloaded) fail("the saved file does not load");
  if (*reloaded != *lists) fail("saving and loading changed the lists");
  if (installer::serialize_config(*reloaded) != saved) fail("saving the reloaded lists gave other bytes");
  return 0;
}
