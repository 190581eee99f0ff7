#pragma once
// The folders the user adds to the Installation tab's list ("Add Folder…") and takes off it
// again ("Remove from List"), remembered for this user in the file the context names. Only
// commands: the checks and the file are the core's, which applies each change to what the
// file holds at that moment, so another running copy's changes stay.

#include <QObject>
#include <functional>
#include <vector>

#include "app/app_context.h"
#include "terminals/added_folders.h"
#include "terminals/terminal_info.h"

class QWidget;

namespace installer {

class Dialogs;
class InstallPage;

class AddedFolderCommands final : public QObject {
  Q_OBJECT

 public:
  // The list at start-up: the scan, then the remembered folders (a vanished one stays, "Not
  // found"). The problems with the remembered-folders file are written to the log.
  static std::vector<TerminalInfo> starting_list(const AppContext& context);

  // Serves the page's "Add Folder…" and "Remove from List"; boxes open over `window`.
  AddedFolderCommands(InstallPage* page, const AppContext& context, Dialogs& dialogs, QWidget* window);

 private:
  void add_folder();
  void remove_row(int row);
  // Makes one change of the remembered folders; false, after the error box, when that failed.
  bool change_remembered(const std::function<FolderListChange()>& change);

  InstallPage* page_;
  const AppContext& context_;
  Dialogs& dialogs_;
  QWidget* window_;
};

}  // namespace installer
