#include "app/dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "app/message_dialog.h"

namespace installer {

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
  MessageDialog(MessageKind::Information, title, text, parent).ask();
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
  MessageDialog(MessageKind::Warning, title, text, parent).ask();
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
  MessageDialog(MessageKind::Error, title, text, parent).ask();
}

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& title, const QString& text) {
  return MessageDialog(MessageKind::Question, title, text, parent).ask();
}

QString QtDialogs::choose_folder(QWidget* parent, const QString& title) {
  return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, title));
}

}  // namespace installer
