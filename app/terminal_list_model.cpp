#include "app/terminal_list_model.h"

#include <algorithm>
#include <unordered_map>

#include "app/qt_text.h"
#include "app/translation.h"
#include "base/shown_path.h"
#include "base/text.h"
#include "terminals/added_folders.h"
#include "terminals/display_names.h"

namespace installer {

QString TerminalListModel::also_portable_text(const TerminalInfo& terminal) {
  return fill_placeholders(tr("also runs portable from %1"), {translated(Message::path(path_from_utf8(terminal.also_portable_from)))});
}

QString TerminalListModel::shown_name(const TerminalInfo& terminal) {
  return translated(terminal_name_message(terminal));
}

TerminalListModel::RowStatus TerminalListModel::not_found_status() {
  return {InstallState::NotFound, tr("Not found"),
          tr("This folder holds no MQL5 folder any more: it was moved or deleted. "
             "\"Remove from List\" (right-click, or the Delete key) takes it off the list.")};
}

std::optional<TerminalListModel::RowStatus> TerminalListModel::first_status(const TerminalInfo& terminal) {
  if (!terminal.found) return not_found_status();
  return std::nullopt;
}

TerminalListModel::TerminalListModel(std::vector<TerminalInfo> terminals, QObject* parent)
    : QAbstractListModel(parent), terminals_(std::move(terminals)), checked_(terminals_.size(), false) {
  for (const TerminalInfo& terminal : terminals_) statuses_.push_back(first_status(terminal));
  update_labels();
}

// Rebuilds the labels of all rows, because adding or removing one terminal can change how another
// has to be told apart.
void TerminalListModel::update_labels() {
  // The names as the window words them ("Unknown (…)", "(portable)" and "(AppData)"
  // translated), told apart where two rows share one.
  labels_.clear();
  for (const Message& label : distinguishing_names(terminals_)) labels_.push_back(translated(label));
}

void TerminalListModel::add_terminal(TerminalInfo terminal) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  terminals_.push_back(std::move(terminal));
  checked_.push_back(true);
  statuses_.push_back(first_status(terminals_.back()));
  update_labels();
  endInsertRows();
  if (row > 0) emit dataChanged(index(0), index(row - 1), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void TerminalListModel::remove_row(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  const auto offset = static_cast<std::ptrdiff_t>(row);
  terminals_.erase(terminals_.begin() + offset);
  checked_.erase(checked_.begin() + offset);
  statuses_.erase(statuses_.begin() + offset);
  update_labels();
  endRemoveRows();
  // Sent after endRemoveRows(), so the indexes count the remaining rows.
  if (!terminals_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int TerminalListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(terminals_.size());
}

QVariant TerminalListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const TerminalInfo& terminal = terminals_[row];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return labels_[row];
    case Qt::CheckStateRole: return checked_[row] ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole: {
      QString tip = shown_name(terminal) + QLatin1Char('\n') + translated(Message::path(path_from_utf8(shown_path(terminal.path))));
      if (const auto& status = row_status(index.row()); status && !status->details.isEmpty())
        tip += QLatin1Char('\n') + status->details;
      if (!terminal.also_portable_from.empty()) tip += QLatin1Char('\n') + also_portable_text(terminal);
      return tip;
    }
    case Qt::AccessibleDescriptionRole: {
      QString description = status_text(index.row());
      if (!terminal.also_portable_from.empty())
        description += (description.isEmpty() ? QString() : QStringLiteral("; ")) + also_portable_text(terminal);
      return description;
    }
    case StatusRole: return status_text(index.row());
    case StateRole: {
      const auto& status = row_status(index.row());
      return status ? QVariant(static_cast<int>(status->state)) : QVariant();
    }
    case PathRole: return to_qstring(terminal.path);
    case RemovableRole: return terminal.origin == TerminalOrigin::Added;
    default: return {};
  }
}

bool TerminalListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
  const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
  // Binds to a plain reference as well as to the temporary proxy a std::vector<bool> returns, so
  // the assignment below reaches the stored tick.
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
  // With no rows, the last index in the signal would be -1.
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

void TerminalListModel::set_statuses(const std::vector<std::pair<std::string, RowStatus>>& statuses) {
  std::unordered_map<std::string, const RowStatus*> by_path;
  for (const auto& [path, status] : statuses) by_path[path] = &status;
  int first = rowCount();
  int last = -1;
  for (std::size_t i = 0; i < terminals_.size(); ++i) {
    const auto found = by_path.find(terminals_[i].path);
    if (found == by_path.end()) continue;
    // "Not found" with what to do about it.
    statuses_[i] = found->second->state == InstallState::NotFound ? not_found_status() : *found->second;
    first = std::min(first, static_cast<int>(i));
    last = std::max(last, static_cast<int>(i));
  }
  if (last >= first)
    emit dataChanged(index(first), index(last), {StatusRole, StateRole, Qt::AccessibleDescriptionRole, Qt::ToolTipRole});
}

QString TerminalListModel::status_text(int row) const {
  const auto& status = row_status(row);
  return status ? status->text : QString();
}

}  // namespace installer
