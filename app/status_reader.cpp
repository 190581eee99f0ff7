#include "app/status_reader.h"

#include <QThread>
#include <string>
#include <unordered_set>
#include <utility>

namespace installer {

StatusReader::StatusReader(Show show, QObject* parent) : QObject(parent), show_(std::move(show)) {}

StatusReader::~StatusReader() { stop(); }

void StatusReader::read(Kit kit, std::vector<TerminalInfo> terminals) {
  if (thread_ == nullptr) {
    start(std::move(kit), std::move(terminals));
    return;
  }
  // The newest kit, for the terminals of both reads asked for meanwhile (each once: a set
  // of the kept paths, since comparing every pair costs a long list more than its read).
  std::unordered_set<std::string> known;
  known.reserve(pending_terminals_.size() + terminals.size());
  for (const TerminalInfo& kept : pending_terminals_) known.insert(kept.path);
  for (TerminalInfo& terminal : terminals) {
    if (known.insert(terminal.path).second) pending_terminals_.push_back(std::move(terminal));
  }
  pending_kit_ = std::move(kit);
  pending_ = true;
}

void StatusReader::start(Kit kit, std::vector<TerminalInfo> terminals) {
  stop_.store(false);
  results_.clear();
  thread_ = QThread::create([this, kit = std::move(kit), terminals = std::move(terminals)] {
    for (const TerminalInfo& terminal : terminals) {
      if (stop_.load()) return;
      results_.push_back({terminal, terminal_status(kit, terminal)});
    }
  });
  thread_->setObjectName(QStringLiteral("statuses"));
  // Sent from the reading thread as it ends, heard on this object's thread.
  connect(thread_, &QThread::finished, this, &StatusReader::thread_ended, Qt::QueuedConnection);
  thread_->start();
}

void StatusReader::thread_ended() {
  if (thread_ == nullptr || !thread_->isFinished()) return;  // stopped and waited for already
  delete thread_;
  thread_ = nullptr;
  if (pending_) {
    pending_ = false;
    start(std::move(pending_kit_), std::exchange(pending_terminals_, {}));
    return;
  }
  // Handed on and let go: the rows keep what they show, the window need not keep a second copy.
  const std::vector<TerminalStatus> statuses = std::exchange(results_, {});
  if (show_) show_(statuses);
}

void StatusReader::stop() {
  pending_ = false;
  pending_terminals_.clear();
  if (thread_ == nullptr) return;
  stop_.store(true);
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
}

}  // namespace installer
