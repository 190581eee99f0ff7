#include "app/translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/qt_text.h"
#include "base/escaped_name.h"

namespace installer {

namespace {

constexpr QChar LEFT_TO_RIGHT_ISOLATE(0x2066);
constexpr QChar FIRST_STRONG_ISOLATE(0x2068);
constexpr QChar POP_DIRECTIONAL_ISOLATE(0x2069);

// The translators in use, replaced whole by the next use_language.
std::vector<std::unique_ptr<QTranslator>>& installed_translators() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

Language& language_in_use() {
  // Until use_language is called, the first supported language counts as the one in use.
  static Language language = supported_languages().front();
  return language;
}

bool right_to_left() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

}  // namespace

std::vector<std::string> system_ui_languages() {
  std::vector<std::string> languages;
  for (const QString& tag : QLocale::system().uiLanguages()) languages.push_back(to_utf8(tag));
  return languages;
}

bool use_language(QApplication& application, const Language& language) {
  // The application holds plain pointers to the translators, so they are taken out before clear()
  // destroys them.
  for (const auto& translator : installed_translators()) application.removeTranslator(translator.get());
  installed_translators().clear();
  language_in_use() = language;
  QLocale::setDefault(QLocale(QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()))));
  application.setLayoutDirection(language.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  // The old translators are gone by now, so tr() falls back to the source texts and nothing needs
  // loading.
  if (language.code == supported_languages().front().code) return true;  // English: the source texts

  bool complete = true;
  const QString stem = QString::fromLatin1(language.file_stem.data(), static_cast<qsizetype>(language.file_stem.size()));
  // Qt's own texts first, the program's last: the last installed is asked first.
  for (const char* prefix : {"qtbase_", "vormalin_"}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/") + QLatin1String(prefix) + stem)) {
      // A file that fails to load does not undo the switch: the other one is still tried, and the
      // result false only reports the gap.
      complete = false;
      continue;
    }
    application.installTranslator(translator.get());
    // Moving the unique_ptr leaves the translator where it is, so the pointer the application was
    // given stays good.
    installed_translators().push_back(std::move(translator));
  }
  return complete;
}

const Language& current_language() { return language_in_use(); }

// Goes through the pattern once and never rescans inserted values: "%1 of %2" with "%2" and "7"
// gives "%2 of 7". "%%" gives one percent sign. With two values "%3" stays as written, and so does
// a percent sign at the very end. Only one digit is read, so "%10" is the first value followed by
// 0.
QString fill_placeholders(const QString& pattern, const QStringList& values) {
  QString filled;
  filled.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c != QLatin1Char('%') || i + 1 == pattern.size()) {
      filled += c;
      continue;
    }
    const QChar next = pattern[i + 1];
    if (next == QLatin1Char('%')) {
      filled += QLatin1Char('%');
      ++i;
    } else if (next >= QLatin1Char('1') && next <= QLatin1Char('9') && next.unicode() - '1' < values.size()) {
      filled += values[next.unicode() - '1'];
      ++i;
    } else {
      filled += c;
    }
  }
  return filled;
}

QString translated(const Message& message) {
  switch (message.kind()) {
    case Message::Kind::Catalogue: {
      QStringList values;
      values.reserve(static_cast<qsizetype>(message.arguments().size()));
      for (const Message& argument : message.arguments()) values.push_back(translated(argument));
      return fill_placeholders(QCoreApplication::translate("Message", message.catalogue()->english), values);
    }
    // Names as the command line shows them: no control or bidi character of a name reaches the screen.
    case Message::Kind::Path: return isolated_path(to_qstring(escaped_name(message.verbatim())));
    case Message::Kind::Text: return isolated_text(to_qstring(escaped_name(message.verbatim())));
    case Message::Kind::Number: return to_qstring(message.verbatim());
    case Message::Kind::Time: return isolated_path(to_qstring(message.english()));  // the local time, left to right
  }
  return to_qstring(message.verbatim());
}

// The marks are invisible but part of the string, so the result is for display and not for opening
// files. Empty input stays empty.
QString isolated_path(const QString& path) {
  if (!right_to_left() || path.isEmpty()) return path;
  return LEFT_TO_RIGHT_ISOLATE + path + POP_DIRECTIONAL_ISOLATE;
}

// Unlike a path, free text takes its direction from its first strongly directional character.
QString isolated_text(const QString& text) {
  if (!right_to_left() || text.isEmpty()) return text;
  return FIRST_STRONG_ISOLATE + text + POP_DIRECTIONAL_ISOLATE;
}

}  // namespace installer
