#include "app/tooltip_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include "app/qt_text.h"
#include "app/translation.h"

namespace installer {

namespace {

// How far a file of a list, and the further lines of a broken line, stand in.
const QString INDENT = QStringLiteral("    ");

// The items of a file list (install_status.cpp's file_list): a chain of listed_files,
// perhaps inside and_more, whose count becomes an item of its own.
void list_items(const Message& list, QStringList& items) {
  if (list.code() == "listed_files" && list.arguments().size() == 2) {
    list_items(list.arguments()[0], items);
    list_items(list.arguments()[1], items);
  } else if (list.code() == "and_more" && list.arguments().size() == 2) {
    list_items(list.arguments()[0], items);
    const int more = std::stoi(list.arguments()[1].verbatim());
    items.push_back(TooltipText::tr("and %n more", nullptr, more));
  } else {
    items.push_back(translated(list));
  }
}

}  // namespace

QString TooltipText::detail(const Message& detail) {
  QString heading;
  if (detail.code() == "files_missing") heading = tr("Missing:");
  else if (detail.code() == "files_differ") heading = tr("Differs from the kit:");
  if (heading.isEmpty() || detail.arguments().size() != 1) return translated(detail);
  QStringList items;
  list_items(detail.arguments()[0], items);
  for (const QString& item : items) heading += QLatin1Char('\n') + INDENT + item;
  return heading;
}

QString TooltipText::fitted(const QString& text, const QFont& font, int max_width, Qt::LayoutDirection direction) {
  const QFontMetrics metrics(font);
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (metrics.horizontalAdvance(line) <= max_width) {
      lines.push_back(line);
      continue;
    }
    // Broken as the text layout would wrap it, the further lines one indent narrower.
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const int indent = metrics.horizontalAdvance(INDENT);
    bool first = true;
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
      piece.setLineWidth(first ? max_width : std::max(1, max_width - indent));
      const QString part = line.mid(piece.textStart(), piece.textLength());
      lines.push_back(first ? part : INDENT + part);
      first = false;
    }
    layout.endLayout();
  }
  return directed_lines(lines.join(QLatin1Char('\n')), direction);
}

}  // namespace installer
