#pragma once
// The program's modal message box: an icon, the text and the buttons. The text wraps (at any
// character where a path has no space), can be selected and copied into a support request,
// and scrolls once it is taller than about half the screen, so the box always fits.

#include <QDialog>

class QTextEdit;

namespace installer {

enum class MessageKind { Information, Warning, Error, Question, RiskyQuestion /* No is the default */ };

class MessageDialog final : public QDialog {
  Q_OBJECT

 public:
  MessageDialog(MessageKind kind, const QString& title, const QString& text, QWidget* parent = nullptr);

  // Shows the box and waits; true when the user chose "Yes" (or "OK").
  bool ask();

 private:
  void fit_text();

  QTextEdit* text_view_;
};

}  // namespace installer
