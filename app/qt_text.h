#pragma once
// Text crossing between the core (UTF-8 std::string) and Qt (QString). QString::fromUtf8
// drops a byte-order mark at the start of its input, which would change names that begin
// with U+FEFF; these conversions keep every character.

#include <QString>
#include <string>
#include <string_view>


namespace installer {

QString to_qstring(std::string_view utf8);
std::string to_utf8(const QString& text);

// `text` with each of its lines led by a right-to-left mark (U+200F) when `direction` is
// right to left: a line's direction is otherwise taken from its first letter, and one that
// begins with a Latin name (or holds nothing but isolated names and paths) is laid out left
// to right. Unchanged, without any added character, for left to right.
QString directed_lines(const QString& text, Qt::LayoutDirection direction);

}  // namespace installer
