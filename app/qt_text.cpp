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

QString directed_lines(const QString& text, Qt::LayoutDirection direction) {
  constexpr QChar RIGHT_TO_LEFT_MARK(0x200F);
  if (direction != Qt::RightToLeft) return text;
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (!line.startsWith(RIGHT_TO_LEFT_MARK)) line.prepend(RIGHT_TO_LEFT_MARK);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace installer
