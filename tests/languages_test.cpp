// Which language the window speaks: a tag's language takes its one translation whatever the
// region, Chinese only in the Simplified script, the system's first match wins, else English.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/languages.h"

namespace installer {
namespace {

// "-" stands for "no translation", so the tables can hold plain strings for both outcomes.
std::string code_of(const std::optional<Language>& language) {
  return language ? std::string(language->code) : std::string("-");
}

// Case, "_" for "-" and an encoding suffix make no difference: "DE-ch" gives de and "ru_RU.UTF-8"
// gives ru. For Chinese a written script outweighs the region: zh-Hans-HK is taken, zh-Hant-CN is
// not. The locale name "C" counts as English.
TEST(LanguageForTag, ALanguageTakesItsOneTranslationWhateverTheRegion) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en", "en"},       {"en-GB", "en"},    {"ru", "ru"},          {"ru-RU", "ru"},    {"ru_UA", "ru"},
      {"pt-BR", "pt-BR"}, {"pt_BR", "pt-BR"}, {"pt-PT", "pt-BR"},    {"pt", "pt-BR"},    {"es", "es"},
      {"es-MX", "es"},    {"es-419", "es"},   {"de-AT", "de"},       {"DE-ch", "de"},    {"tr-TR", "tr"},
      {"ar", "ar"},       {"ar-EG", "ar"},    {"ar-SA", "ar"},       {"ja-JP", "ja"},    {"ja", "ja"},
      {"zh-CN", "zh-CN"}, {"zh_CN", "zh-CN"}, {"zh-SG", "zh-CN"},    {"zh-Hans", "zh-CN"}, {"zh-Hans-HK", "zh-CN"},
      {"zh", "zh-CN"},    {"zh-TW", "-"},     {"zh-HK", "-"},        {"zh-Hant", "-"},   {"zh-Hant-CN", "-"},
      {"fr-FR", "-"},     {"", "-"},          {"ru_RU.UTF-8", "ru"}, {"C", "en"},        {"x", "-"},
  };
  for (const auto& [tag, code] : cases) EXPECT_EQ(code_of(language_for_tag(tag)), code) << tag;
}

// The order of the system's list decides: fr-FR has no translation and is passed over, then de-DE
// wins before ru-RU is reached. A list without a match, or an empty one, ends at English.
TEST(LanguageForSystem, TheFirstLanguageTheWindowSpeaksWins) {
  EXPECT_EQ(language_for_system({"fr-FR", "de-DE", "ru-RU"}).code, "de");
  EXPECT_EQ(language_for_system({"zh-TW", "ja-JP"}).code, "ja");
  EXPECT_EQ(language_for_system({"en-US", "ru-RU"}).code, "en");
  EXPECT_EQ(language_for_system({"fr-FR", "it-IT"}).code, "en");
  EXPECT_EQ(language_for_system({}).code, "en");
  EXPECT_TRUE(language_for_system({"ar-EG"}).right_to_left);
}

// Adding or moving a language changes this text. The loop checks that each code and each file
// stem, read as a tag, leads back to its own language, and that Arabic alone runs right to left.
TEST(Languages, EnglishFirstThenTheNineLanguagesOnce) {
  EXPECT_EQ(language_codes_text(), "en, ru, zh-CN, ja, es, pt-BR, de, tr, ar");
  for (const Language& language : supported_languages()) {
    EXPECT_EQ(code_of(language_for_tag(language.code)), language.code);
    EXPECT_EQ(code_of(language_for_tag(language.file_stem)), language.code);
    EXPECT_EQ(language.right_to_left, language.code == "ar");
  }
}

}  // namespace
}  // namespace installer
