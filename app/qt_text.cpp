#include "app/qt_text.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace installer {

QString to_qstring(std::string_view utf8) {
  // ConvertInitialBom: a leading U+FEFF is part of the text, not a mark to drop.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string to_utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();  // never adds a mark
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString joined(const std::vector<std::string>& items, const QString& separator) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts.push_back(to_qstring(item));
  return texts.join(separator);
}

}  // namespace installer
