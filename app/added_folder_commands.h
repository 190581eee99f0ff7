#pragma once
// The folders the user adds to the Installation tab's list ("Add Folder…") and takes off it
// again ("Remove from List"), remembered for this user in the file the context names. Only
// commands: the checks and the file are the core's.

#include <QObject>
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
  // found"). A problem with the remembered-folders file is written to the log.
  static std::vector<TerminalInfo> starting_list(const AppContext& context, RememberedFolders& remembered);

  // Serves the page's "Add Folder…" and "Remove from List"; boxes open over `window`.
  AddedFolderCommands(InstallPage* page, const AppContext& context, RememberedFolders remembered, Dialogs& dialogs,
                      QWidget* window);

 private:
  void add_folder();
  void remove_row(int row);
  // Writes the remembered folders; false, after the error box, when that failed.
  bool save(const std::vector<std::string>& folders);

  InstallPage* page_;
  const AppContext& context_;
  RememberedFolders remembered_;
  Dialogs& dialogs_;
  QWidget* window_;
};

}  // namespace installer
