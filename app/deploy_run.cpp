#include "app/deploy_run.h"

#include <QThread>
#include <chrono>

#include "deploy/kit_contents.h"

namespace installer {

namespace {

// About 30 updates a second: smooth to the eye, and never a flood of events for the window.
constexpr std::chrono::milliseconds PROGRESS_EVERY{33};

// Hands every call on to the tally and to the observer, if any.
class BothListeners final : public DeployProgress {
 public:
  BothListeners(DeployProgress& tally, DeployProgress* observer) : tally_(tally), observer_(observer) {}

  void terminal_started(int index, int count, const TerminalInfo& terminal) override {
    tally_.terminal_started(index, count, terminal);
    if (observer_ != nullptr) observer_->terminal_started(index, count, terminal);
  }
  void file_started(const std::filesystem::path& name, std::uint64_t bytes) override {
    tally_.file_started(name, bytes);
    if (observer_ != nullptr) observer_->file_started(name, bytes);
  }
  void bytes_copied(std::uint64_t copied) override {
    tally_.bytes_copied(copied);
    if (observer_ != nullptr) observer_->bytes_copied(copied);
  }
  void compare_started(const std::filesystem::path& name, std::uint64_t bytes) override {
    tally_.compare_started(name, bytes);
    if (observer_ != nullptr) observer_->compare_started(name, bytes);
  }
  void kit_check_started(std::uint64_t bytes) override {
    tally_.kit_check_started(bytes);
    if (observer_ != nullptr) observer_->kit_check_started(bytes);
  }
  void terminal_done(const TerminalReport& report) override {
    tally_.terminal_done(report);
    if (observer_ != nullptr) observer_->terminal_done(report);
  }

 private:
  DeployProgress& tally_;
  DeployProgress* observer_;
};

}  // namespace

DeployRun::DeployRun(DeployCommand command, Kit kit, KitSignature signature, std::vector<TerminalInfo> terminals,
                     DeployProgress* observer, QObject* parent)
    : QObject(parent),
      command_(command),
      kit_(std::move(kit)),
      signature_(std::move(signature)),
      terminals_(std::move(terminals)),
      observer_(observer),
      tally_(command == DeployCommand::Install ? kit_bytes(kit_) : 0) {
  ticker_.setInterval(PROGRESS_EVERY);
  connect(&ticker_, &QTimer::timeout, this, &DeployRun::send_progress);
}

DeployRun::~DeployRun() {
  if (thread_ == nullptr) return;
  cancel();
  thread_->wait();
  delete thread_;
}

void DeployRun::start() {
  thread_ = QThread::create([this] {
    BothListeners listeners(tally_, observer_);
    DeployOptions options;
    options.force = true;  // the window's buttons always write
    options.progress = &listeners;
    options.cancel = &cancel_;
    CheckedKit checked;
    if (command_ == DeployCommand::Install) {
      try {
        checked = check_kit_contents(kit_, signature_, &listeners, &cancel_);
      } catch (const CommandCancelled&) {
        // Stopped while checking: the run below finds the stop and touches no terminal.
      }
      if (checked.refusal) {
        refusal_ = checked.refusal;
        return;
      }
      options.opened = &checked.files;
    }
    outcome_ = deploy_to_terminals(command_, kit_, terminals_, options, terminal_done_);
  });
  thread_->setObjectName(QStringLiteral("deploy"));
  // Sent from the worker thread as it ends, heard on this object's (the window's) thread.
  connect(thread_, &QThread::finished, this, [this] {
    ticker_.stop();
    send_progress();
    emit finished();
  });
  thread_->start();
  ticker_.start();
}

void DeployRun::cancel() { cancel_.store(true); }

bool DeployRun::running() const { return thread_ != nullptr && !thread_->isFinished(); }

void DeployRun::send_progress() {
  const ProgressSnapshot now = tally_.snapshot();
  if (now.version == shown_version_) return;
  shown_version_ = now.version;
  emit progressed(now);
}

}  // namespace installer
