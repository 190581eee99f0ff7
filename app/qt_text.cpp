#include "app/qt_text.h"

#include <QStringConverter>
#include <QStringDecoder>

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

}  // namespace installer
