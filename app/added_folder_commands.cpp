#include "app/added_folder_commands.h"

#include <QString>
#include <algorithm>

#include "app/dialogs.h"
#include "app/install_page.h"
#include "app/qt_text.h"
#include "app/translation.h"
#include "base/fs_error.h"
#include "terminals/discovery.h"
#include "terminals/folder_identity.h"

namespace installer {

std::vector<TerminalInfo> AddedFolderCommands::starting_list(const AppContext& context,
                                                             RememberedFolders& remembered) {
  remembered = load_remembered_folders(context.added_folders_file);
  if (remembered.problem) write_diagnostic(context, remembered.problem->english());
  return list_terminals(context.environment, remembered.folders);
}

AddedFolderCommands::AddedFolderCommands(InstallPage* page, const AppContext& context, RememberedFolders remembered,
                                         Dialogs& dialogs, QWidget* window)
    : QObject(page), page_(page), context_(context), remembered_(std::move(remembered)), dialogs_(dialogs),
      window_(window) {
  page_->set_searched_locations(scan_locations(context_.environment));
  connect(page_, &InstallPage::add_folder_requested, this, &AddedFolderCommands::add_folder);
  connect(page_, &InstallPage::remove_requested, this, &AddedFolderCommands::remove_row);
}

bool AddedFolderCommands::save(const std::vector<std::string>& folders) {
  // The reason in English for the log, in the user's language for the box.
  std::string reason;
  QString shown_reason;
  if (context_.added_folders_file.empty()) {
    reason = "There is no folder for this user's settings.";
    shown_reason = tr("There is no folder for this user's settings.");
  } else if (!remembered_.may_write) {
    const Message problem = remembered_.problem.value_or(Message());
    reason = problem.english();
    shown_reason = translated(problem);
  } else {
    try {
      save_remembered_folders(context_.added_folders_file, folders);
      return true;
    } catch (const std::exception& failure) {
      reason = failure.what();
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
  std::vector<std::string> folders = remembered_.folders;
  folders.push_back(folder);
  if (!save(folders)) return;
  remembered_.folders = std::move(folders);
  std::vector<TerminalInfo> added{added_terminal(folder)};
  mark_program_files(context_.environment, added);
  page_->add_terminal(std::move(added.front()));
}

void AddedFolderCommands::remove_row(int row) {
  if (row < 0 || row >= static_cast<int>(page_->terminals().size())) return;
  const std::string key = folder_key(page_->terminals()[static_cast<std::size_t>(row)].path);
  std::vector<std::string> folders = remembered_.folders;
  std::erase_if(folders, [&](const std::string& folder) { return folder_key(folder) == key; });
  if (!save(folders)) return;
  remembered_.folders = std::move(folders);
  page_->remove_terminal(row);
}

}  // namespace installer
