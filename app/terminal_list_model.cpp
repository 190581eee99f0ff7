#include "app/terminal_list_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_set>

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

namespace {

// What a user can do about an added folder that is gone.
QString not_found_details() {
  return QCoreApplication::translate("TerminalListModel",
                                     "This folder holds no MQL5 folder any more: it was moved or deleted. "
                                     "\"Remove from List\" (right-click, or the Delete key) takes it off the list.");
}

}  // namespace

TerminalListModel::TerminalListModel(std::vector<TerminalInfo> terminals, StatusSource status_source,
                                     QObject* parent)
    : QAbstractListModel(parent),
      terminals_(std::move(terminals)),
      checked_(terminals_.size(), false),
      statuses_(terminals_.size()),
      status_source_(std::move(status_source)) {
  update_labels();
}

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
  statuses_.emplace_back();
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
      if (const QString& details = row_status(index.row()).details; !details.isEmpty()) tip += QLatin1Char('\n') + details;
      if (!terminal.also_portable_from.empty()) tip += QLatin1Char('\n') + also_portable_text(terminal);
      return tip;
    }
    case Qt::AccessibleDescriptionRole: {
      QString description = row_status(index.row()).text;
      if (!terminal.also_portable_from.empty())
        description += (description.isEmpty() ? QString() : QStringLiteral("; ")) + also_portable_text(terminal);
      return description;
    }
    case StatusRole: return row_status(index.row()).text;
    case PathRole: return to_qstring(terminal.path);
    case RemovableRole: return terminal.origin == TerminalOrigin::Added;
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
  emit dataChanged(index(0), index(rowCount() - 1), {StatusRole, Qt::AccessibleDescriptionRole, Qt::ToolTipRole});
}

const TerminalListModel::ShownStatus& TerminalListModel::row_status(int row) const {
  auto& cached = statuses_[static_cast<std::size_t>(row)];
  if (!cached && !terminals_[static_cast<std::size_t>(row)].found) cached = ShownStatus{tr("Not found"), not_found_details()};
  if (!cached) {
    const RowStatus status = status_source_ ? status_source_(terminals_[static_cast<std::size_t>(row)]) : RowStatus{};
    cached = ShownStatus{status.text, status.details};
  }
  return *cached;
}

}  // namespace installer
