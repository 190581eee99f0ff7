#include "window/fake_dialogs.h"

#include <gtest/gtest.h>

namespace installer::test {

void FakeDialogs::information(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"information", title, text});
}

void FakeDialogs::warning(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"warning", title, text});
}

void FakeDialogs::error(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"error", title, text});
}

bool FakeDialogs::ask_yes_no(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"question", title, text});
  if (answers.empty()) {
    // ADD_FAILURE marks the test as failed without ending it, so a value must still be returned;
    // "no" lets the command under test back out.
    ADD_FAILURE() << "unexpected question: " << title.toStdString();
    return false;
  }
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

bool FakeDialogs::ask_risky(QWidget* parent, const QString& title, const QString& text) {
  const bool yes = ask_yes_no(parent, title, text);
  shown.back().kind = "risky question";
  return yes;
}

QString FakeDialogs::choose_folder(QWidget*, const QString& title) {
  shown.push_back({"folder", title, QString()});
  if (folders.empty()) {
    ADD_FAILURE() << "unexpected folder picker: " << title.toStdString();
    return QString();
  }
  QString folder = folders.front();
  folders.pop_front();
  return folder;
}

void PrintTo(const ShownBox& box, std::ostream* out) {
  *out << box.kind.toStdString() << " \"" << box.title.toStdString() << "\": \"" << box.text.toStdString() << "\"";
}

}  // namespace installer::test
