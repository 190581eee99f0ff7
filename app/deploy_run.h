#pragma once
// One install or uninstall on a thread of its own, so the window keeps painting and
// answering while it works. The thread runs the core's deploy_to_terminals and touches no
// widget; the window hears it through `progressed`, at most about 30 times a second however
// fast the copy goes, and `finished`, both on the window's thread.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <optional>
#include <vector>

#include "deploy/deploy.h"
#include "deploy/kit.h"
#include "deploy/kit_signature.h"
#include "deploy/progress_tally.h"
#include "terminals/terminal_info.h"

class QThread;

namespace installer {

class DeployRun final : public QObject {
  Q_OBJECT

 public:
  // `observer` also hears the work, on the worker thread (tests hold it at a chosen moment).
  // An install of a signed kit first opens and hashes its files on the worker thread
  // (deploy/kit_contents.h); every terminal's copy then reads those handles.
  DeployRun(DeployCommand command, Kit kit, KitSignature signature, std::vector<TerminalInfo> terminals,
            DeployProgress* observer, QObject* parent = nullptr);
  // A run still working is asked to stop and waited for: no terminal is left torn.
  ~DeployRun() override;

  // Heard on the worker thread as each terminal's work is done (before the next begins);
  // set before start.
  void on_terminal_done(TerminalDone done) { terminal_done_ = std::move(done); }
  void start();
  // Stops after the terminal in progress is whole (deploy/deploy_progress.h).
  void cancel();
  bool cancelling() const { return cancel_.load(); }
  bool running() const;

  DeployCommand command() const { return command_; }
  const std::vector<TerminalInfo>& terminals() const { return terminals_; }
  // What the command did; complete once `finished` was sent.
  const DeployOutcome& outcome() const { return outcome_; }
  // The kit files are not the ones signed: no terminal was touched. Complete once `finished` was sent.
  const std::optional<Refusal>& refusal() const { return refusal_; }

 signals:
  void progressed(const installer::ProgressSnapshot& progress);
  void finished();

 private:
  void send_progress();

  const DeployCommand command_;
  const Kit kit_;
  const KitSignature signature_;
  const std::vector<TerminalInfo> terminals_;
  DeployProgress* observer_;
  TerminalDone terminal_done_;
  ProgressTally tally_;
  std::atomic<bool> cancel_{false};
  DeployOutcome outcome_;  // written by the thread, read after it ended
  std::optional<Refusal> refusal_;  // likewise
  QThread* thread_ = nullptr;
  QTimer ticker_;
  std::uint64_t shown_version_ = 0;
};

}  // namespace installer
