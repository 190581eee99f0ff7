#pragma once
// The Installation tab: the terminals found by the scan, each with its tick, "Select All"
// and "Clear All", and the two commands, which the window carries out.

#include <QWidget>
#include <vector>

#include "app/terminal_list_model.h"
#include "terminals/terminal_info.h"

namespace installer {

class TerminalListView;

class InstallPage final : public QWidget {
  Q_OBJECT

 public:
  // `terminals` is the one scan of the run, in scan order; every tick starts unticked.
  InstallPage(std::vector<TerminalInfo> terminals, TerminalListModel::StatusSource status_source,
              QWidget* parent = nullptr);

  void select_all();
  void deselect_all();
  // The ticked terminals, in scan order.
  std::vector<TerminalInfo> get_selected_terminals() const;
  // Works out the status of these terminals again (all when none is given).
  void refresh_statuses(const std::vector<TerminalInfo>& terminals = {});

 signals:
  void install_requested();
  void uninstall_requested();

 private:
  TerminalListModel* model_;
};

}  // namespace installer
