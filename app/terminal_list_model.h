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
    RemovableRole,                  // true for a folder the user added, which may be removed
  };
  // One terminal's status, in the window's language: the short text beside its name and,
  // for its tooltip, what more there is to say (may be empty).
  struct RowStatus {
    QString text;
    QString details;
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

  // Adds a row at the end, ticked.
  void add_terminal(TerminalInfo terminal);
  // Takes the row away (its tick and status too).
  void remove_row(int row);

 private:
  struct ShownStatus {
    QString text;
    QString details;
  };
  const ShownStatus& row_status(int row) const;
  static QString also_portable_text(const TerminalInfo& terminal);
  // The terminal's name in the window's language (a name the program gave it is translated).
  static QString shown_name(const TerminalInfo& terminal);
  void update_labels();

  std::vector<TerminalInfo> terminals_;
  std::vector<QString> labels_;  // the names shown: twins carry what tells them apart
  std::vector<bool> checked_;
  mutable std::vector<std::optional<ShownStatus>> statuses_;
  StatusSource status_source_;
};

}  // namespace installer
