#include "base/case_folding.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace installer {

namespace {

struct Folding {
  char32_t from;
  char32_t to;
};

constexpr Folding FOLDINGS[] = {
#include "base/case_folding_table.inc"
};

static_assert(std::is_sorted(std::begin(FOLDINGS), std::end(FOLDINGS),
                             [](const Folding& a, const Folding& b) { return a.from < b.from; }),
              "the table is searched by halves");

}  // namespace

char32_t fold_case(char32_t c) {
  const auto found = std::lower_bound(std::begin(FOLDINGS), std::end(FOLDINGS), c,
                                      [](const Folding& folding, char32_t code) { return folding.from < code; });
  return found != std::end(FOLDINGS) && found->from == c ? found->to : c;
}

std::string fold_case(std::string_view utf8) {
  if (!utf8::is_valid(utf8.begin(), utf8.end())) return std::string(utf8);
  std::u32string text;
  utf8::unchecked::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(text));
  for (char32_t& c : text) c = fold_case(c);
  return to_utf8(text);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) { return fold_case(a) == fold_case(b); }

}  // namespace installer
