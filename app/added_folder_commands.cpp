#include "app/added_folder_commands.h"

#include <QString>
#include <algorithm>

#include "app/dialogs.h"
#include "app/install_page.h"
#include "app/qt_text.h"
#include "terminals/discovery.h"
#include "base/fs_error.h"
#include "terminals/terminal_list.h"

namespace installer {

namespace {

const QString ADD_FOLDER_TITLE = QStringLiteral("Add Folder");

}  // namespace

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
  QString reason;
  if (context_.added_folders_file.empty()) {
    reason = QStringLiteral("There is no folder for this user's settings.");
  } else {
    try {
      const FolderListChange done = change();
      for (const Message& problem : done.problems) write_diagnostic(context_, problem.english());
      return true;
    } catch (const std::exception& failure) {
      reason = to_qstring(message_of(failure).english());
    }
  }
  write_diagnostic(context_, "Could not remember the added folders: " + reason.toStdString());
  dialogs_.error(window_, QStringLiteral("Error"), QStringLiteral("Could not remember the added folders.\n") + reason);
  return false;
}

void AddedFolderCommands::add_folder() {
  const QString chosen = dialogs_.choose_folder(window_, ADD_FOLDER_TITLE);
  if (chosen.isEmpty()) return;
  const std::string folder = chosen.toStdString();
  switch (check_folder_to_add(folder, page_->terminals())) {
    case FolderCheck::NoMql5:
      dialogs_.warning(window_, ADD_FOLDER_TITLE,
                       QStringLiteral("%1\nholds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the "
                                      "folder that holds MQL5 (for a portable terminal, its installation folder).")
                           .arg(chosen));
      return;
    case FolderCheck::AlreadyListed:
      dialogs_.information(window_, ADD_FOLDER_TITLE, QStringLiteral("%1\nis already in the list.").arg(chosen));
      return;
    case FolderCheck::Accepted: break;
  }
  if (!change_remembered([&] { return remember_folder(context_.added_folders_file, folder); })) return;
  std::vector<TerminalInfo> added{added_terminal(folder)};
  mark_program_files(context_.environment, added);
  page_->add_terminal(std::move(added.front()));
}

void AddedFolderCommands::remove_row(int row) {
  if (row < 0 || row >= static_cast<int>(page_->terminals().size())) return;
  const std::string folder = page_->terminals()[static_cast<std::size_t>(row)].path;
  if (!change_remembered([&] { return forget_folder(context_.added_folders_file, folder); })) return;
  page_->remove_terminal(row);
}

}  // namespace installer
