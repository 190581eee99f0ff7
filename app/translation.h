#pragma once
// The window in the user's language. The texts of the window are marked with tr() (context:
// the class) and the core's with VORMALIN_TEXT (context "Message"); scripts/update-translations.sh
// gathers both into translations/vormalin_<language>.ts, and the build embeds them, compiled,
// with Qt's own translations for the same languages. English is the source language: it
// loads nothing.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "base/languages.h"
#include "base/message.h"

class QApplication;

namespace installer {

// The system's display languages, most wanted first: on Windows the user's UI languages, on
// Linux LANGUAGE, then LC_ALL, LC_MESSAGES or LANG.
std::vector<std::string> system_ui_languages();

// Makes `language` the window's: installs its translations (the program's and Qt's, from
// the embedded files) in place of any earlier ones, sets the default locale, and for a
// right-to-left language mirrors the application's layout. Call before making any widget.
// False when a translation file of the language is missing from the program.
bool use_language(QApplication& application, const Language& language);

// The language in use (English until use_language says otherwise).
const Language& current_language();

// The message in the window's language: its template translated, its arguments filled in
// one pass (an argument's own "%1" stays as it is). Verbatim arguments are never translated;
// in right-to-left text a path is kept left to right and any other verbatim text keeps its
// own direction, so neither is scrambled by the text around it.
QString translated(const Message& message);

// Fills %1 ... %9 of `pattern` with `values` in one pass, as fill_placeholders in
// base/message.h does: "%%" is one "%", a placeholder without a value stays as written.
QString fill_placeholders(const QString& pattern, const QStringList& values);

// A path inside right-to-left text: isolated left to right (U+2066 ... U+2069), so
// "C:\Program Files\MT5" reads as written; unchanged in a left-to-right window.
QString isolated_path(const QString& path);

// A name or other verbatim text inside right-to-left text: isolated with the direction of
// its own first strong character (U+2068 ... U+2069); unchanged in a left-to-right window.
QString isolated_text(const QString& text);

}  // namespace installer
