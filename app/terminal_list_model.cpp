#include "app/terminal_list_model.h"

#include <algorithm>
#include <unordered_set>

#include "app/qt_text.h"

namespace installer {

TerminalListModel::TerminalListModel(std::vector<TerminalInfo> terminals, StatusSource status_source,
                                     QObject* parent)
    : QAbstractListModel(parent),
      terminals_(std::move(terminals)),
      checked_(terminals_.size(), false),
      statuses_(terminals_.size()),
      status_source_(std::move(status_source)) {}

int TerminalListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(terminals_.size());
}

QVariant TerminalListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const TerminalInfo& terminal = terminals_[row];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return to_qstring(terminal.name);
    case Qt::CheckStateRole: return checked_[row] ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole: {
      QString tip = to_qstring(terminal.name) + QLatin1Char('\n') + to_qstring(terminal.path);
      const ShownStatus& status = status_of(index.row());
      if (!status.reason.isEmpty()) tip += QLatin1Char('\n') + status.reason;
      return tip;
    }
    case Qt::AccessibleDescriptionRole:
    case StatusRole: return status_of(index.row()).text;
    case PathRole: return to_qstring(terminal.path);
    default: return {};
  }
}

bool TerminalListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
  const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
  auto&& state = checked_[static_cast<std::size_t>(index.row())];
  if (state == checked) return true;
  state = checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags TerminalListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

void TerminalListModel::set_all_checked(bool checked) {
  if (terminals_.empty()) return;
  std::fill(checked_.begin(), checked_.end(), checked);
  emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

void TerminalListModel::toggle(int row) {
  if (row < 0 || row >= rowCount()) return;
  setData(index(row), checked_[static_cast<std::size_t>(row)] ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

std::vector<TerminalInfo> TerminalListModel::checked_terminals() const {
  std::vector<TerminalInfo> checked;
  for (std::size_t i = 0; i < terminals_.size(); ++i) {
    if (checked_[i]) checked.push_back(terminals_[i]);
  }
  return checked;
}

void TerminalListModel::refresh_statuses(const std::vector<TerminalInfo>& terminals) {
  if (terminals_.empty()) return;
  std::unordered_set<std::string> paths;
  for (const TerminalInfo& terminal : terminals) paths.insert(terminal.path);
  for (std::size_t i = 0; i < terminals_.size(); ++i) {
    if (paths.empty() || paths.contains(terminals_[i].path)) statuses_[i].reset();
  }
  emit dataChanged(index(0), index(rowCount() - 1), {StatusRole, Qt::AccessibleDescriptionRole});
}

const TerminalListModel::ShownStatus& TerminalListModel::status_of(int row) const {
  auto& cached = statuses_[static_cast<std::size_t>(row)];
  if (!cached) {
    const RowStatus status = status_source_ ? status_source_(terminals_[static_cast<std::size_t>(row)]) : RowStatus();
    cached = ShownStatus{to_qstring(status.text), to_qstring(status.reason)};
  }
  return *cached;
}

}  // namespace installer
