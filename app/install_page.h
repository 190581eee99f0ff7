#pragma once
// The Installation tab: the terminals found by the scan, each with its tick, "Select All"
// and "Clear All", "Add Folder…" for a folder the scan did not find, and the two commands,
// which the window carries out.

#include <QWidget>
#include <string>
#include <vector>

#include "app/terminal_list_model.h"
#include "terminals/terminal_info.h"

class QLabel;

namespace installer {

class ProgressView;
class TerminalListView;

class InstallPage final : public QWidget {
  Q_OBJECT

 public:
  // `terminals` is the one scan of the run, in scan order; every tick starts unticked.
  explicit InstallPage(std::vector<TerminalInfo> terminals, QWidget* parent = nullptr);

  void select_all();
  void deselect_all();
  // The ticked terminals, in scan order.
  std::vector<TerminalInfo> get_selected_terminals() const;
  // Shows the statuses of the terminals in these paths (read off the window's thread).
  void set_statuses(const std::vector<std::pair<std::string, TerminalListModel::RowStatus>>& statuses);

  // The rows, in list order.
  const std::vector<TerminalInfo>& terminals() const;
  // A folder the user added: a new row at the end, ticked.
  void add_terminal(TerminalInfo terminal);
  void remove_terminal(int row);
  // Where the scan looked, for the text an empty list shows.
  void set_searched_locations(const std::vector<std::string>& locations);

  // Which kit this is (app/kit_line.h), in a line under the list; hidden when empty.
  void set_kit_line(const QString& text);

  // The progress of a running command, shown under the list while it works.
  ProgressView* progress_view() const { return progress_view_; }
  // Off while a command runs: the ticks, "Select All", "Clear All", "Add Folder…", the two
  // commands and "Remove from List" (the list takes no clicks or keys then).
  void set_commands_enabled(bool enabled);

 signals:
  void install_requested();
  void uninstall_requested();
  void add_folder_requested();
  // "Remove from List" on a row the user added.
  void remove_requested(int row);
  // "Refresh Statuses" in the list's menu, or F5.
  void refresh_requested();
  // A row was added (its status is not known yet).
  void terminal_added(const installer::TerminalInfo& terminal);

 private:
  void show_list_or_notice();

  TerminalListModel* model_;
  TerminalListView* list_ = nullptr;
  QWidget* empty_notice_ = nullptr;
  QLabel* where_notice_ = nullptr;
  QLabel* kit_line_ = nullptr;
  ProgressView* progress_view_ = nullptr;
  QWidget* button_row_ = nullptr;
  QWidget* install_button_ = nullptr;
  QWidget* uninstall_button_ = nullptr;
};

}  // namespace installer
