#pragma once
// A text box that edits one file list, a name per line. Every line break it takes is a plain
// one: Shift+Enter would otherwise put in U+2028, which shows as a new line but is saved
// inside the name.

#include <QPlainTextEdit>

namespace installer {

class ListEditor final : public QPlainTextEdit {
 public:
  explicit ListEditor(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace installer
