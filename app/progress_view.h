#pragma once
// The progress of an install or uninstall on the Installation tab: the terminal in
// progress, "3 of 12", the file being copied with its bytes, a bar over the whole command
// and Cancel. Screen readers meet the bar by its name with the same facts as its
// description. Hidden while no command runs.

#include <QWidget>

#include "app/terminal_labels.h"
#include "deploy/deploy.h"
#include "deploy/progress_tally.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace installer {

class ProgressView final : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressView(QWidget* parent = nullptr);

  // A command over `count` terminals starts: the view shows itself, still at nothing done.
  // Terminals are named by `labels`, as the list names them.
  void begin(DeployCommand command, int count, TerminalLabels labels = {});
  void show_progress(const ProgressSnapshot& progress);
  // Cancel was asked for: the view says the terminal in progress is made whole first.
  void show_cancelling();
  // The window is closing once the terminal in progress is whole.
  void show_closing();
  void end();

 signals:
  void cancel_requested();

 private:
  void update_description();

  DeployCommand command_ = DeployCommand::Install;
  TerminalLabels labels_;
  QLabel* action_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* terminal_ = nullptr;
  QLabel* file_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelling_ = false;
};

}  // namespace installer
