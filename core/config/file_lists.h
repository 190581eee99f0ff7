#pragma once
// The configuration: four ordered lists of kit file names, one per category.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

struct FileLists {
  std::vector<std::string> experts;
  std::vector<std::string> indicators;
  std::vector<std::string> scripts;
  std::vector<std::string> templates;

  friend bool operator==(const FileLists&, const FileLists&) = default;
};

// The four categories, in the order every loop of the program walks them.
enum class Category { Experts, Indicators, Scripts, Templates };
inline constexpr std::array<Category, 4> ALL_CATEGORIES = {Category::Experts, Category::Indicators,
                                                          Category::Scripts, Category::Templates};

// The key of a category's list in installer_config.json.
constexpr std::string_view list_key(Category category) {
  switch (category) {
    case Category::Experts: return "experts";
    case Category::Indicators: return "indicators";
    case Category::Scripts: return "scripts";
    case Category::Templates: return "templates";
  }
  return {};
}

inline const std::vector<std::string>& list_of(const FileLists& lists, Category category) {
  switch (category) {
    case Category::Experts: return lists.experts;
    case Category::Indicators: return lists.indicators;
    case Category::Scripts: return lists.scripts;
    case Category::Templates: return lists.templates;
  }
  return lists.experts;
}

inline std::vector<std::string>& list_of(FileLists& lists, Category category) {
  return const_cast<std::vector<std::string>&>(list_of(static_cast<const FileLists&>(lists), category));
}

// The built-in defaults. A copy is taken wherever they are used, so nothing can alter them.
inline const FileLists DEFAULT_CONFIG{
    .experts = {"Vormalin_Core.ex5", "Vormalin_Lite_Edge.ex5"},
    .indicators = {"Ribbon_Mesh_Overlay2.ex5", "Ribbon_Mesh_Overlay.ex5", "Signal_Meter_Full.ex5",
                   "Session_Heat_Board.ex5", "Pivot_Levels_Map.ex5"},
    .scripts = {"Chart_Sweep.ex5"},
    .templates = {"Vormalin_Core_chart.tpl", "baseline.tpl"},
};

}  // namespace installer
