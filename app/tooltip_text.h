#pragma once
// Tooltips that fit the screen: a status's files one a line, and no line wider than the work
// area, each with its direction set in a right-to-left language.

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include "base/message.h"

namespace installer {

class TooltipText {
  Q_DECLARE_TR_FUNCTIONS(TooltipText)

 public:
  // A status detail (deploy/install_status.h) for the tooltip: the files that differ or are
  // missing under their heading, one file a line (the first five, then "and N more"); any
  // other detail as it is worded.
  static QString detail(const Message& detail);

  // `text` laid out for a tooltip at most `max_width` pixels wide in `font`: a longer line is
  // broken (at spaces where it can, anywhere in a path that has none), its further lines
  // standing in; with each line led by its direction mark in a right-to-left language
  // (directed_lines).
  static QString fitted(const QString& text, const QFont& font, int max_width, Qt::LayoutDirection direction);
};

}  // namespace installer
