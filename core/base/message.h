#pragma once
// A text the core hands to the front ends: which message it is and its arguments, not a
// finished sentence. The command line, --json and the log word it in English (`english`);
// the window translates the message's template and fills in the same arguments.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Marks an English template for Qt's lupdate (the build passes
// -tr-function-alias QT_TRANSLATE_NOOP+=VORMALIN_TEXT); the core uses the text as it stands.
#define VORMALIN_TEXT(context, text) text

namespace installer {

// One message of the catalogue: a stable code (scripts and --json rely on it, it never
// changes once shipped) and its English template, with %1 ... %9 for the arguments.
// Templates use the translation context "Message".
struct MessageText {
  const char* code;
  const char* english;
};

class Message {
 public:
  // What a verbatim argument holds: the window shows a path left to right inside
  // right-to-left text, and never translates any of them. A time is recorded in UTC
  // ("2027-01-02 01:18:42 UTC") and shown as the machine's local time (base/local_time.h).
  enum class Kind { Catalogue, Text, Path, Number, Time };

  Message() = default;
  Message(const MessageText& text, std::vector<Message> arguments = {});

  // Verbatim arguments: a name, the system's own error text, a list already joined.
  static Message text(std::string verbatim);
  static Message path(const std::filesystem::path& path);
  static Message number(std::intmax_t value);
  static Message time(std::string utc_text);

  Kind kind() const { return kind_; }
  // The catalogue entry; null for a verbatim argument.
  const MessageText* catalogue() const { return text_; }
  // The stable code; empty for a verbatim argument.
  std::string_view code() const { return text_ ? std::string_view(text_->code) : std::string_view(); }
  const std::vector<Message>& arguments() const { return arguments_; }
  // A verbatim argument's own text (UTF-8).
  const std::string& verbatim() const { return verbatim_; }
  bool empty() const { return text_ == nullptr && verbatim_.empty(); }

  // The message in English, its arguments filled in.
  std::string english() const;

  friend bool operator==(const Message& a, const Message& b);

 private:
  Kind kind_ = Kind::Text;
  const MessageText* text_ = nullptr;
  std::vector<Message> arguments_;
  std::string verbatim_;
};

// Fills %1 ... %9 of `pattern` with `values` in one pass (a value's own "%2" stays as it is);
// "%%" is a single "%", and a placeholder without a value stays as written.
std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& values);

// Joins verbatim items with ", " into one argument (the lists of the checks' boxes).
Message joined_list(const std::vector<std::string>& items);

}  // namespace installer
