#pragma once
// Message boxes for the window tests: records every box and answers questions from a queue.

#include <QString>
#include <deque>
#include <ostream>
#include <vector>

#include "app/dialogs.h"

namespace installer::test {

struct ShownBox {
  QString kind;  // "information", "warning", "error" or "question"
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

  void answer_next(bool yes) { answers.push_back(yes); }

  std::vector<ShownBox> shown;
  std::deque<bool> answers;
};

// Readable failure messages for ShownBox comparisons (found by argument-dependent lookup).
void PrintTo(const ShownBox& box, std::ostream* out);

}  // namespace installer::test
