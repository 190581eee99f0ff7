#include "config/config_format.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/text.h"

namespace installer {

namespace {

using nlohmann::json;

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

// A value under one of the four keys, read leniently: a string is a list of one name, an
// array keeps its strings in order, anything else counts as absent.
std::optional<std::vector<std::string>> read_list(const json& object, std::string_view key) {
  const auto found = object.find(std::string(key));
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) return std::vector<std::string>{found->get<std::string>()};
  if (!found->is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const json& element : *found) {
    if (element.is_string()) names.push_back(element.get<std::string>());
  }
  return names;
}

// The older form held one expert advisor under "expert": put it in front of "experts"
// unless "experts" already names it.
void move_legacy_expert(const json& object, std::optional<std::vector<std::string>>& experts) {
  const auto legacy = object.find("expert");
  if (legacy == object.end() || !legacy->is_string()) return;
  const std::string name = legacy->get<std::string>();
  if (is_blank(name)) return;
  if (!experts) experts.emplace();
  if (std::find(experts->begin(), experts->end(), name) == experts->end()) experts->insert(experts->begin(), name);
}

}  // namespace

ConfigReading read_config(std::string_view bytes) {
  // The JSON reader would skip a byte-order mark; the file format does not allow one.
  if (bytes.substr(0, UTF8_MARK.size()) == UTF8_MARK) return {std::nullopt, "it starts with a byte-order mark"};
  // The JSON reader takes a NUL byte for the end of its input and would accept whatever
  // stands before it; no JSON text holds one (not even inside a string).
  if (bytes.find('\0') != std::string_view::npos) return {std::nullopt, "it holds a NUL byte"};
  json document;
  try {
    document = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const json::exception& failure) {
    return {std::nullopt, std::string("it is not JSON (") + failure.what() + ")"};
  }
  if (!document.is_object()) return {std::nullopt, std::string("it holds a JSON ") + document.type_name() + ", not an object"};

  FileLists lists;
  for (const Category category : ALL_CATEGORIES) {
    auto names = read_list(document, list_key(category));
    if (category == Category::Experts) move_legacy_expert(document, names);
    list_of(lists, category) = names ? std::move(*names) : list_of(DEFAULT_CONFIG, category);
  }
  return {std::move(lists), std::string()};
}

std::optional<FileLists> parse_config(std::string_view bytes) { return read_config(bytes).lists; }

std::string serialize_config(const FileLists& lists) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (const Category category : ALL_CATEGORIES) document[std::string(list_key(category))] = list_of(lists, category);
  // Bytes that are not UTF-8 become U+FFFD: the file must stay JSON that the reader takes,
  // or every list in it would be lost on the next start.
  const std::string text = document.dump(4, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
  // CR LF between lines. Every line feed of the dump is a line break: one inside a name is
  // written as the escape \n.
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

}  // namespace installer
