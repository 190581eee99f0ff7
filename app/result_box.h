#pragma once
// The box that tells what an install or uninstall did: a first line that sums it up, then
// each terminal that failed, was cancelled, is gone or was put right first, one entry a line,
// named with the list's label and worded for the command (app/failure_text.h).

#include <QCoreApplication>
#include <QString>

#include "app/terminal_labels.h"
#include "deploy/deploy.h"

namespace installer {

struct ResultBox {
  bool warning = false;  // else information
  QString title;
  QString text;
};

class ResultBoxes {
  Q_DECLARE_TR_FUNCTIONS(ResultBoxes)

 public:
  // The box for what `command` did, its terminals named by `labels`.
  static ResultBox of(DeployCommand command, const DeployOutcome& outcome, const TerminalLabels& labels);
};

}  // namespace installer
