#pragma once
// The kit's status in terminals, read on a thread of its own: a slow or stuck folder (a
// network drive, a disk waking up) never holds the window. One read at a time; a read asked
// for meanwhile follows it, and only the newest one's statuses are handed on.

#include <QObject>
#include <atomic>
#include <functional>
#include <vector>

#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "terminals/terminal_info.h"

class QThread;

namespace installer {

struct TerminalStatus {
  TerminalInfo terminal;
  InstallStatus status;
};

class StatusReader final : public QObject {
  Q_OBJECT

 public:
  // `show` hears each read's statuses, in the order asked, on this object's (the window's)
  // thread.
  using Show = std::function<void(const std::vector<TerminalStatus>& statuses)>;
  explicit StatusReader(Show show, QObject* parent = nullptr);
  // A read in progress is stopped after the terminal it is at and waited for.
  ~StatusReader() override;

  // Reads terminal_status(kit, terminal) of each terminal. While a read runs, this one is
  // kept for after it (replacing one kept before, whose terminals it takes on) and the
  // running read's statuses are dropped: they may be of an older kit.
  void read(Kit kit, std::vector<TerminalInfo> terminals);
  // True from `read` until the last statuses asked for were handed on (or dropped by stop).
  bool reading() const { return thread_ != nullptr || pending_; }
  // Stops a read in progress after the terminal it is at, waits for it and forgets one kept
  // for later: nothing is shown of them (before a command, which reads its own).
  void stop();

 private:
  void start(Kit kit, std::vector<TerminalInfo> terminals);
  void thread_ended();

  Show show_;
  QThread* thread_ = nullptr;
  std::atomic<bool> stop_{false};
  std::vector<TerminalStatus> results_;  // written by the thread, read after it ended
  bool pending_ = false;                 // a read waits for the running one to end
  Kit pending_kit_;
  std::vector<TerminalInfo> pending_terminals_;
};

}  // namespace installer
