#include "base/languages.h"

#include <array>
#include <cctype>

namespace installer {

namespace {

constexpr std::array<Language, 9> LANGUAGES{{
    {"en", "en", false},
    {"ru", "ru", false},
    {"zh-CN", "zh_CN", false},
    {"ja", "ja", false},
    {"es", "es", false},
    {"pt-BR", "pt_BR", false},
    {"de", "de", false},
    {"tr", "tr", false},
    {"ar", "ar", true},
}};

// The tag's subtags, lower case: "zh_Hant-TW" gives {"zh", "hant", "tw"}.
std::vector<std::string> subtags_of(std::string_view tag) {
  std::vector<std::string> subtags(1);
  for (const char c : tag) {
    if (c == '-' || c == '_') {
      subtags.emplace_back();
    } else if (c == '.' || c == '@') {
      break;  // a POSIX locale's code set or modifier: "ru_RU.UTF-8"
    } else {
      subtags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return subtags;
}

std::optional<Language> by_code(std::string_view code) {
  for (const Language& language : LANGUAGES) {
    if (language.code == code) return language;
  }
  return std::nullopt;
}

bool is_simplified_chinese(const std::vector<std::string>& subtags) {
  // The script when the tag names one, else the region: Simplified in mainland China and
  // Singapore; a bare "zh" is Simplified by the usual likely-subtags rule.
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    if (subtags[i] == "hans") return true;
    if (subtags[i] == "hant") return false;
  }
  if (subtags.size() == 1) return true;
  const std::string& region = subtags[1];
  return region == "cn" || region == "sg";
}

}  // namespace

std::span<const Language> supported_languages() { return LANGUAGES; }

std::optional<Language> language_for_tag(std::string_view tag) {
  const std::vector<std::string> subtags = subtags_of(tag);
  const std::string& language = subtags.front();
  if (language.empty()) return std::nullopt;
  if (language == "zh") return is_simplified_chinese(subtags) ? by_code("zh-CN") : std::nullopt;
  if (language == "pt") return by_code("pt-BR");
  if (language == "c" || language == "posix") return by_code("en");  // the POSIX locale is English
  return by_code(language);
}

Language language_for_system(const std::vector<std::string>& ui_languages) {
  for (const std::string& tag : ui_languages) {
    if (const std::optional<Language> language = language_for_tag(tag)) return *language;
  }
  return LANGUAGES.front();
}

std::string language_codes_text() {
  std::string text;
  for (const Language& language : LANGUAGES) {
    if (!text.empty()) text += ", ";
    text += language.code;
  }
  return text;
}

}  // namespace installer
