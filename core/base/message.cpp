#include "base/message.h"

#include <utility>

#include "base/local_time.h"
#include "base/text.h"

namespace installer {

Message::Message(const MessageText& text, std::vector<Message> arguments)
    : kind_(Kind::Catalogue), text_(&text), arguments_(std::move(arguments)) {}

Message Message::text(std::string verbatim) {
  Message message;
  message.kind_ = Kind::Text;
  message.verbatim_ = std::move(verbatim);
  return message;
}

Message Message::path(const std::filesystem::path& path) {
  Message message = text(path_to_utf8(path));
  message.kind_ = Kind::Path;
  return message;
}

Message Message::number(std::intmax_t value) {
  Message message = text(std::to_string(value));
  message.kind_ = Kind::Number;
  return message;
}

Message Message::time(std::string utc_text) {
  Message message = text(std::move(utc_text));
  message.kind_ = Kind::Time;
  return message;
}

std::string Message::english() const {
  if (kind_ == Kind::Time) return local_time_text(verbatim_);
  if (text_ == nullptr) return verbatim_;
  std::vector<std::string> values;
  values.reserve(arguments_.size());
  for (const Message& argument : arguments_) values.push_back(argument.english());
  return fill_placeholders(text_->english, values);
}

bool operator==(const Message& a, const Message& b) {
  // Catalogue entries compare by code: the same message whatever copy of the table holds it.
  return a.kind_ == b.kind_ && a.code() == b.code() && a.verbatim_ == b.verbatim_ && a.arguments_ == b.arguments_;
}

std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      filled += c;
      continue;
    }
    const char next = pattern[i + 1];
    if (next == '%') {
      filled += '%';
      ++i;
    } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      filled += c;
    }
  }
  return filled;
}

Message joined_list(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
  }
  return Message::text(std::move(text));
}

}  // namespace installer
