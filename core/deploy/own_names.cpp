#include "deploy/own_names.h"

#include <algorithm>
#include <random>

#include "base/temporary_name.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace installer {

std::string new_run_token() {
  std::random_device source;
  constexpr char DIGITS[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 4; ++i) {
    const auto word = static_cast<std::uint32_t>(source());
    for (int shift = 28; shift >= 0; shift -= 4) token += DIGITS[(word >> shift) & 0xF];
  }
  return token;
}

bool is_run_token(std::string_view token) {
  return token.size() == 32 &&
         std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

fs::path own_temporary_name(const fs::path& name, std::string_view token, unsigned n) {
  return temporary_name(name, token, n);
}

bool is_own_temporary_name(const fs::path& name, std::string_view token) {
  const std::string text = path_to_utf8(name);
  const std::string middle = "." + std::string(token) + ".";
  if (!is_run_token(token) || text.size() < 2 || text.front() != '.' || !text.ends_with(".part")) return false;
  const std::size_t at = text.rfind(middle);
  if (at == std::string::npos || at == 0) return false;
  const std::string_view counter =
      std::string_view(text).substr(at + middle.size(), text.size() - at - middle.size() - std::string_view(".part").size());
  return !counter.empty() && counter.size() <= 10 &&
         std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace installer
