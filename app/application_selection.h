#pragma once
// The one selection of the application: selecting text in one box drops the selection of
// every other box, so what Copy takes and what Cut deletes is always the same text.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QPlainTextEdit;

namespace installer {

class ApplicationSelection final : public QObject {
 public:
  using QObject::QObject;

  // Makes `box` one of the boxes that share the selection.
  void track(QPlainTextEdit* box);

  // The selected text, line breaks as line feeds; empty when nothing is selected.
  QString text() const;

 private:
  void selection_changed(QPlainTextEdit* box);

  std::vector<QPointer<QPlainTextEdit>> boxes_;
  QPointer<QPlainTextEdit> owner_;  // the box that holds the selection
};

}  // namespace installer
