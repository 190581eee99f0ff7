/*
 * Links the install page's add and remove requests to the remembered-folders file. The constructor
 * gives the page its searched locations and connects its two signals; each handler checks its
 * input, passes its change to change_remembered, and alters the page's list only once that
 * returned true. A failed change therefore leaves the list on the page as it was.
 */
#include "app/added_folder_commands.h"

#include <QString>
#include <algorithm>

#include "app/dialogs.h"
#include "app/install_page.h"
#include "app/qt_text.h"
#include "app/translation.h"
#include "base/fs_error.h"
#include "terminals/discovery.h"
#include "terminals/terminal_list.h"

namespace installer {

std::vector<TerminalInfo> AddedFolderCommands::starting_list(const AppContext& context) {
  const RememberedFolders remembered = load_remembered_folders(context.added_folders_file);
  for (const Message& problem : remembered.problems) write_diagnostic(context, problem.english());
  return list_terminals(context.environment, remembered.folders);
}

AddedFolderCommands::AddedFolderCommands(InstallPage* page, const AppContext& context, Dialogs& dialogs, QWidget* window)
    : QObject(page), page_(page), context_(context), dialogs_(dialogs), window_(window) {
  page_->set_searched_locations(scan_locations(context_.environment));
  connect(page_, &InstallPage::add_folder_requested, this, &AddedFolderCommands::add_folder);
  connect(page_, &InstallPage::remove_requested, this, &AddedFolderCommands::remove_row);
}

bool AddedFolderCommands::change_remembered(const std::function<FolderListChange()>& change) {
  // The reason in English for the log, in the user's language for the box.
  std::string reason;
  QString shown_reason;
  // With no file path the change is not even attempted; this case shares the log line and error
  // box below with a change that threw.
  if (context_.added_folders_file.empty()) {
    reason = "There is no folder for this user's settings.";
    shown_reason = tr("There is no folder for this user's settings.");
  } else {
    try {
      const FolderListChange done = change();
      // Problems reported by a change that went through are only logged: the change still counts
      // as made and no box opens.
      for (const Message& problem : done.problems) write_diagnostic(context_, problem.english());
      return true;
    } catch (const std::exception& failure) {
      reason = message_of(failure).english();
      shown_reason = translated(message_of(failure));
    }
  }
  write_diagnostic(context_, "Could not remember the added folders: " + reason);
  dialogs_.error(window_, tr("Error"), tr("Could not remember the added folders.") + QLatin1Char('\n') + shown_reason);
  return false;
}

void AddedFolderCommands::add_folder() {
  const QString title = tr("Add Folder");
  const QString chosen = dialogs_.choose_folder(window_, title);
  if (chosen.isEmpty()) return;
  const std::string folder = chosen.toStdString();
  // The check runs against the list on the page, so a folder that the scan found is compared as
  // well as one added by hand.
  switch (check_folder_to_add(folder, page_->terminals())) {
    case FolderCheck::NoMql5:
      dialogs_.warning(window_, title,
                       fill_placeholders(tr("%1\nholds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose "
                                            "the folder that holds MQL5 (for a portable terminal, its installation "
                                            "folder)."),
                                         {isolated_path(chosen)}));
      return;
    case FolderCheck::AlreadyListed:
      dialogs_.information(window_, title,
                           fill_placeholders(tr("%1\nis already in the list."), {isolated_path(chosen)}));
      return;
    case FolderCheck::Accepted: break;
  }
  // Made to what the file holds now: another running copy's changes stay.
  if (!change_remembered([&] { return remember_folder(context_.added_folders_file, folder); })) return;
  // mark_program_files works on a whole list, so the single new terminal is wrapped in a vector
  // and moved out again afterwards.
  std::vector<TerminalInfo> added{added_terminal(folder)};
  mark_program_files(context_.environment, added);
  page_->add_terminal(std::move(added.front()));
}

void AddedFolderCommands::remove_row(int row) {
  // The size is cast to int rather than the row to unsigned, which would turn -1 into a huge
  // number.
  if (row < 0 || row >= static_cast<int>(page_->terminals().size())) return;
  const std::string folder = page_->terminals()[static_cast<std::size_t>(row)].path;
  if (!change_remembered([&] { return forget_folder(context_.added_folders_file, folder); })) return;
  page_->remove_terminal(row);
}

}  // namespace installer
