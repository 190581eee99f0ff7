// Names compared without regard to case by Unicode's simple case folding.

#include "base/case_folding.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(CaseFolding, FoldsEveryScriptOneCharacterForOne) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Alpha MT5", "ALPHA mt5", true},
      {"B\xC3\xB6rse Z\xC3\xBCrich", "B\xC3\x96RSE Z\xC3\x9CRICH", true},       // Börse Zürich, BÖRSE ZÜRICH
      {"\xCE\xA3\xCE\x99\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3", "\xCF\x83\xCE\xB9\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82", true},  // ΣΙΣΥΦΟΣ, σισυφος (final ς)
      {"\xD0\x91\xD0\xA0\xD0\x9E\xD0\x9A\xD0\x95\xD0\xA0", "\xD0\xB1\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB5\xD1\x80", true},  // БРОКЕР, брокер
      {"\xE2\x84\xAA", "k", true},                                               // KELVIN SIGN
      {"\xE1\xBA\x9E", "\xC3\x9F", true},                                        // ẞ, ß
      {"Stra\xC3\x9F" "e", "STRASSE", false},                                    // simple folding: ß stays one letter
      {"\xC4\xB0", "i", false},                                                  // İ folds only in Turkic rules
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},                            // Deseret 𐐀, 𐐨 (four bytes)
      {"Alpha", "Alpha MT5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(equal_ignoring_case(c.a, c.b), c.equal);
  }
}

TEST(CaseFolding, TextThatIsNotUtf8ComparesByItsBytes) {
  EXPECT_EQ(fold_case(std::string_view("AB\xFF")), "AB\xFF");
  EXPECT_FALSE(equal_ignoring_case("AB\xFF", "ab\xFF"));
  EXPECT_TRUE(equal_ignoring_case("AB\xFF", "AB\xFF"));
  EXPECT_EQ(fold_case(U'A'), U'a');
  EXPECT_EQ(fold_case(U'1'), U'1');
}

}  // namespace
}  // namespace installer
