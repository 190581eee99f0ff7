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

}  // namespace installer
