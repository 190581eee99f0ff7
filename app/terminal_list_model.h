#pragma once
// The terminals of the Installation tab as a checkable list: one row per terminal in scan
// order, its display name, its tick and the kit's installation status in it.

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "terminals/terminal_info.h"

namespace installer {

class TerminalListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    StatusRole = Qt::UserRole + 1,  // the kit's status in the terminal ("Installed", ...), may be empty
    PathRole,                       // the terminal data folder
  };
  // The status of one terminal: its text ("Installed", ...) and, for "Interrupted", the reason,
  // which the row's tooltip shows.
  struct RowStatus {
    RowStatus(std::string status_text = {}, std::string status_reason = {})  // NOLINT: a text alone is a status
        : text(std::move(status_text)), reason(std::move(status_reason)) {}
    std::string text;
    std::string reason;
  };
  // Works out the status of one terminal; asked only for rows that are shown or read.
  using StatusSource = std::function<RowStatus(const TerminalInfo&)>;

  TerminalListModel(std::vector<TerminalInfo> terminals, StatusSource status_source, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const std::vector<TerminalInfo>& terminals() const { return terminals_; }
  void set_all_checked(bool checked);
  void toggle(int row);
  // The ticked terminals in scan order, whatever order they were ticked in.
  std::vector<TerminalInfo> checked_terminals() const;

  // Forgets the statuses of these terminals (all when none is given); they are worked out
  // afresh when next shown.
  void refresh_statuses(const std::vector<TerminalInfo>& terminals = {});

 private:
  struct ShownStatus {
    QString text;
    QString reason;
  };
  const ShownStatus& status_of(int row) const;

  std::vector<TerminalInfo> terminals_;
  std::vector<bool> checked_;
  mutable std::vector<std::optional<ShownStatus>> statuses_;
  StatusSource status_source_;
};

}  // namespace installer
