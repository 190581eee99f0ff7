#pragma once
// Message boxes for the window tests: records every box and answers questions from a queue.

#include <QString>
#include <deque>
#include <ostream>
#include <vector>

#include "app/dialogs.h"

namespace installer::test {

struct ShownBox {
  QString kind;  // "information", "warning", "error", "question" or "folder"
  QString title;
  QString text;

  friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class FakeDialogs final : public Dialogs {
 public:
  void information(QWidget*, const QString& title, const QString& text) override;
  void warning(QWidget*, const QString& title, const QString& text) override;
  void error(QWidget*, const QString& title, const QString& text) override;
  // Answers with the next queued answer; a question nobody expected fails the test.
  bool ask_yes_no(QWidget*, const QString& title, const QString& text) override;
  // Recorded as "risky question"; answered from the same queue.
  bool ask_risky(QWidget*, const QString& title, const QString& text) override;

  // Answers with the next queued folder; a picker nobody expected fails the test.
  QString choose_folder(QWidget*, const QString& title) override;

  void answer_next(bool yes) { answers.push_back(yes); }
  void choose_next(const QString& folder) { folders.push_back(folder); }

  std::vector<ShownBox> shown;
  std::deque<bool> answers;
  std::deque<QString> folders;
};

// Readable failure messages for ShownBox comparisons (found by argument-dependent lookup).
void PrintTo(const ShownBox& box, std::ostream* out);

}  // namespace installer::test
