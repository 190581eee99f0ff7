#include "cli/message_words.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/escaped_name.h"
#include "base/local_time.h"

namespace installer {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> COMMAND_OPTIONS = {{
    {"command_install", "--install"},
    {"command_uninstall", "--uninstall"},
}};

}  // namespace

std::string command_line_text(const Message& message, Names names) {
  const bool name = message.kind() == Message::Kind::Text || message.kind() == Message::Kind::Path;
  if (name && names == Names::escaped) return escaped_name(message.verbatim());
  if (message.kind() != Message::Kind::Catalogue) return message.english();
  for (const auto& [code, option] : COMMAND_OPTIONS) {
    if (message.code() == code) return std::string(option);
  }
  std::vector<std::string> values;
  values.reserve(message.arguments().size());
  for (const Message& argument : message.arguments()) values.push_back(command_line_text(argument, names));
  return fill_placeholders(message.catalogue()->english, values);
}

std::optional<std::string> named_time(const Message& message) {
  if (message.kind() == Message::Kind::Time) return rfc3339_utc(message.verbatim());
  for (const Message& argument : message.arguments()) {
    if (std::optional<std::string> time = named_time(argument)) return time;
  }
  return std::nullopt;
}

}  // namespace installer
