#pragma once
// Modal message boxes and the folder picker behind a small interface, so tests can answer and read them.

#include <QString>

class QWidget;

namespace installer {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
  // True when the user answers "Yes". No is the default answer (Enter), Yes comes first.
  virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
  // The same for a step the user had better not take: "No" is the default button.
  virtual bool ask_risky(QWidget* parent, const QString& title, const QString& text) = 0;
  // The system's folder picker; the chosen folder, or the empty text when none was chosen.
  virtual QString choose_folder(QWidget* parent, const QString& title) = 0;
};

// The real boxes: the program's message dialog of the matching kind.
class QtDialogs final : public Dialogs {
 public:
  void information(QWidget* parent, const QString& title, const QString& text) override;
  void warning(QWidget* parent, const QString& title, const QString& text) override;
  void error(QWidget* parent, const QString& title, const QString& text) override;
  bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
  bool ask_risky(QWidget* parent, const QString& title, const QString& text) override;
  QString choose_folder(QWidget* parent, const QString& title) override;
};

}  // namespace installer
