#pragma once
// The terminals of the Installation tab as a checkable list: one row per terminal in scan
// order, its display name, its tick and the kit's installation status in it.

#include <QAbstractListModel>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "deploy/install_status.h"
#include "terminals/terminal_info.h"

namespace installer {

class TerminalListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    StatusRole = Qt::UserRole + 1,  // the kit's status in the terminal ("Installed", ...), may be empty
    PathRole,                       // the terminal data folder
    RemovableRole,                  // true for a folder the user added, which may be removed
    StateRole,                      // the status as an InstallState (int); invalid before it is known
  };
  // One terminal's status, in the window's language: its state, the short text beside its
  // name and, for its tooltip, what more there is to say (may be empty).
  struct RowStatus {
    InstallState state = InstallState::NotInstalled;
    QString text;
    QString details;
  };

  // Every row starts without a status (an added folder that holds no MQL5 is "Not found")
  // until set_status gives it one.
  explicit TerminalListModel(std::vector<TerminalInfo> terminals, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const std::vector<TerminalInfo>& terminals() const { return terminals_; }
  void set_all_checked(bool checked);
  void toggle(int row);
  // The ticked terminals in scan order, whatever order they were ticked in.
  std::vector<TerminalInfo> checked_terminals() const;

  // The statuses as read (off the window's thread): each for the rows of the terminal in
  // its path.
  void set_statuses(const std::vector<std::pair<std::string, RowStatus>>& statuses);

  // Adds a row at the end, ticked.
  void add_terminal(TerminalInfo terminal);
  // Takes the row away (its tick and status too).
  void remove_row(int row);

 private:
  const std::optional<RowStatus>& row_status(int row) const { return statuses_[static_cast<std::size_t>(row)]; }
  // "Not found", with what a user can do about an added folder that is gone.
  static RowStatus not_found_status();
  // What a row shows before its status is read.
  static std::optional<RowStatus> first_status(const TerminalInfo& terminal);
  QString status_text(int row) const;
  static QString also_portable_text(const TerminalInfo& terminal);
  // The terminal's name in the window's language (a name the program gave it is translated).
  static QString shown_name(const TerminalInfo& terminal);
  void update_labels();

  std::vector<TerminalInfo> terminals_;
  std::vector<QString> labels_;  // the names shown: twins carry what tells them apart
  std::vector<bool> checked_;
  std::vector<std::optional<RowStatus>> statuses_;
};

}  // namespace installer
