#include "app/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

#include "app/message_dialog.h"
#include "app/window_geometry.h"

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
  MessageDialog question(MessageKind::Question, title, text, parent);
  // Every question asks before something that cannot be taken back (deleting the kit,
  // resetting the lists, stopping a command): No is the default and has the focus, so a
  // stray Enter changes nothing. Yes stays first.
  auto* yes = question.findChild<QPushButton*>(QStringLiteral("btn_yes"));
  auto* no = question.findChild<QPushButton*>(QStringLiteral("btn_no"));
  if (yes != nullptr && no != nullptr) {
    yes->setDefault(false);
    no->setDefault(true);
    no->setFocus(Qt::OtherFocusReason);  // taken when the box is shown and active
  }
  return question.ask();
}

bool QtDialogs::ask_risky(QWidget* parent, const QString& title, const QString& text) {
  return MessageDialog(MessageKind::RiskyQuestion, title, text, parent).ask();
}

QString QtDialogs::choose_folder(QWidget* parent, const QString& title) {
  // What QFileDialog::getExistingDirectory shows, but Qt's own picker (where the platform has
  // none) made to fit the screen first: it asks for more room than a small, scaled screen has.
  QFileDialog picker(parent, title);
  picker.setFileMode(QFileDialog::Directory);
  picker.setOption(QFileDialog::ShowDirsOnly);
  fit_dialog_to_screen(picker, parent);
  if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) return {};
  return QDir::toNativeSeparators(picker.selectedFiles().constFirst());
}

}  // namespace installer
