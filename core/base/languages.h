#pragma once
// The languages the window speaks, and which of them a language tag (BCP 47, "pt-BR"; "pt_BR"
// is taken too) or the system's list of display languages chooses. Core only: the command
// line checks --language with it, the window loads the translation it names.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

struct Language {
  std::string_view code;       // what --language takes and what the error lists: "pt-BR"
  std::string_view file_stem;  // the translation files' suffix: "pt_BR" (vormalin_pt_BR.qm, qtbase_pt_BR.qm)
  bool right_to_left;
};

// English first (the source texts, no translation file), then the translations.
std::span<const Language> supported_languages();

// The language of the window for one tag: its language's one translation whatever the
// region ("pt-PT" and "es-MX" too); Chinese only in the Simplified script ("zh-CN",
// "zh-SG", "zh-Hans", bare "zh"); nothing for any other tag. Case and "_" or "-" do not matter.
std::optional<Language> language_for_tag(std::string_view tag);

// The first of the system's display languages (most wanted first) that the window speaks;
// English when none does.
Language language_for_system(const std::vector<std::string>& ui_languages);

// The codes --language takes, for its usage error: "en, ru, zh-CN, ...".
std::string language_codes_text();

}  // namespace installer
