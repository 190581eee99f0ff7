#include "terminals/display_names.h"

#include <algorithm>
#include <map>

#include "base/name_case.h"
#include "base/text.h"
#include "terminals/root_scan.h"

namespace installer {

namespace {

constexpr MessageText UNKNOWN_NAME{"unknown_terminal_name", VORMALIN_TEXT("Message", "Unknown (%1)")};
constexpr MessageText PORTABLE_NAME{"portable_terminal_name", VORMALIN_TEXT("Message", "%1 (portable)")};
constexpr MessageText APART{"label_apart", VORMALIN_TEXT("Message", "%1 (%2)")};
constexpr MessageText APPDATA_TWIN{"label_appdata", VORMALIN_TEXT("Message", "%1 (AppData)")};
constexpr MessageText APPDATA_TWIN_APART{"label_appdata_apart", VORMALIN_TEXT("Message", "%1 (AppData, %2)")};

// Folder names compare as the platform's file names do: Windows ignores case (here ASCII
// case, which covers MetaTrader's hexadecimal names), POSIX does not.
char comparable(char c) {
  if (!platform_ignores_name_case()) return c;
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A folder name as the platform compares it.
std::string comparable_name(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), comparable);
  return key;
}

std::size_t common_start(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && comparable(a[n]) == comparable(b[n])) ++n;
  return n;
}

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the start of `text` that holds `bytes` and ends on a character boundary.
std::size_t whole_characters(std::string_view text, std::size_t bytes) {
  while (bytes < text.size() && is_continuation(text[bytes])) ++bytes;
  return std::min(bytes, text.size());
}

// The byte length of the first `count` characters of `text`.
std::size_t first_characters(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t seen = 0; bytes < text.size() && seen < count; ++seen) bytes = whole_characters(text, bytes + 1);
  return bytes;
}

// A folder's path as an argument the window shows left to right.
Message path_argument(const std::string& text) {
  try {
    return Message::path(path_from_utf8(text));
  } catch (const std::exception&) {
    return Message::text(text);
  }
}

}  // namespace

Message unknown_terminal_name(std::string_view folder_name) {
  return Message(UNKNOWN_NAME, {Message::text(std::string(folder_name))});
}

Message portable_terminal_name(std::string_view folder_name) {
  return Message(PORTABLE_NAME, {Message::text(std::string(folder_name))});
}

Message terminal_name_message(const TerminalInfo& terminal) {
  const std::string_view folder = folder_name_of(terminal.path);
  if (terminal.origin == TerminalOrigin::AppData) {
    if (Message unknown = unknown_terminal_name(folder); unknown.english() == terminal.name) return unknown;
  } else if (terminal.origin == TerminalOrigin::Portable) {
    if (Message portable = portable_terminal_name(folder); portable.english() == terminal.name) return portable;
  }
  return Message::text(terminal.name);
}

std::vector<std::string> short_folder_ids(const std::vector<TerminalInfo>& terminals) {
  std::vector<std::string_view> names;
  names.reserve(terminals.size());
  for (const TerminalInfo& terminal : terminals) names.push_back(folder_name_of(terminal.path));
  // In sorted order the longest start a name shares with any other is the longer of those it
  // shares with its two neighbours: n log n, where comparing every pair cost a long list seconds.
  std::vector<std::size_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::lexicographical_compare(names[a].begin(), names[a].end(), names[b].begin(), names[b].end(),
                                        [](char x, char y) { return comparable(x) < comparable(y); });
  });
  std::vector<std::size_t> shared(names.size(), 0);  // the longest start another name has in common
  for (std::size_t k = 1; k < order.size(); ++k) {
    const std::size_t common = common_start(names[order[k - 1]], names[order[k]]);
    shared[order[k - 1]] = std::max(shared[order[k - 1]], common);
    shared[order[k]] = std::max(shared[order[k]], common);
  }
  std::vector<std::string> ids;
  ids.reserve(terminals.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t length = std::max(first_characters(names[i], SHORT_ID_LENGTH), whole_characters(names[i], shared[i] + 1));
    ids.emplace_back(names[i].substr(0, length));
  }
  return ids;
}

std::vector<Message> distinguishing_names(const std::vector<TerminalInfo>& terminals) {
  std::map<std::string, int> count;
  for (const TerminalInfo& terminal : terminals) ++count[terminal.name];
  const std::vector<std::string> ids = short_folder_ids(terminals);
  std::map<std::string, int> folder_names;  // how many rows' data folders have each name
  for (const TerminalInfo& terminal : terminals) ++folder_names[comparable_name(folder_name_of(terminal.path))];
  std::vector<Message> names;
  names.reserve(terminals.size());
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const TerminalInfo& terminal = terminals[i];
    const Message name = terminal_name_message(terminal);
    const bool appdata_twin = terminal.origin == TerminalOrigin::AppData && !terminal.also_portable_from.empty();
    if (count[terminal.name] < 2) {
      names.push_back(appdata_twin ? Message(APPDATA_TWIN, {name}) : name);
      continue;
    }
    // A short id that is the whole name of another row's folder too tells nothing apart.
    const std::string id_key = comparable_name(ids[i]);
    const auto same_name = folder_names.find(id_key);
    const int others = (same_name == folder_names.end() ? 0 : same_name->second) -
                       (comparable_name(folder_name_of(terminal.path)) == id_key ? 1 : 0);
    const bool id_apart = terminal.origin == TerminalOrigin::AppData && others == 0;
    const Message apart = id_apart ? Message::text(ids[i]) : path_argument(terminal.path);
    names.push_back(Message(appdata_twin ? APPDATA_TWIN_APART : APART, {name, apart}));
  }
  return names;
}

std::vector<std::string> distinguishing_names_english(const std::vector<TerminalInfo>& terminals) {
  std::vector<std::string> names;
  for (const Message& name : distinguishing_names(terminals)) names.push_back(name.english());
  return names;
}

std::vector<std::string> twin_suffixes(const std::vector<TerminalInfo>& terminals) {
  const std::vector<std::string> labels = distinguishing_names_english(terminals);
  std::vector<std::string> suffixes;
  suffixes.reserve(terminals.size());
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    const std::string& name = terminals[i].name;
    suffixes.push_back(labels[i].starts_with(name) ? labels[i].substr(name.size()) : std::string());
  }
  return suffixes;
}

}  // namespace installer
