#pragma once
// The one main window: two tabs ("Installation", "File Settings") and a footer. It owns
// every widget, the current configuration and every command; file work is the core's.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <vector>

#include "config/file_lists.h"
#include "terminals/environment.h"
#include "terminals/terminal_info.h"

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace installer {

class Dialogs;

// What the window works on, resolved once at start-up (tests point it at temporary folders).
struct AppContext {
  std::filesystem::path program_dir;  // CURRENT_DIR: the executable's folder
  ScanEnvironment environment;        // where the terminal scan looks
  std::ostream* diagnostics = &std::cout;
};

class ModernInstallerApp : public QWidget {
  Q_OBJECT

 public:
  ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent = nullptr);
  ~ModernInstallerApp() override;

  void create_context_menu(QPlainTextEdit* box);
  void setup_install_tab();
  void setup_settings_tab();
  void select_all();
  void deselect_all();
  std::vector<TerminalInfo> get_selected_terminals() const;
  void save_settings_ui();
  void reset_to_default();
  void remove_files(const std::string& terminal_path, const FileLists& lists);
  void start_install();
  void start_delete();

  // The cleaned lines of one box: split at line feeds, trimmed, blank ones dropped.
  std::vector<std::string> get_clean_list(const QPlainTextEdit* box) const;

  // Commands of the text box menu, bound to one box.
  void show_menu(QPlainTextEdit* box, QMenu* menu, const QPoint& global_position);
  void force_copy(QPlainTextEdit* box);
  void force_paste(QPlainTextEdit* box);
  void force_cut(QPlainTextEdit* box);
  // The text the user selected last in any box of the window; empty once that selection
  // has been cleared.
  QString application_selection() const;

  // State and widgets, in the order construction sets them (read by the window tests).
  FileLists config_data;
  QTabWidget* tabview = nullptr;
  QWidget* tab_install = nullptr;
  QWidget* tab_settings = nullptr;
  QFrame* scroll_frame = nullptr;
  std::vector<TerminalInfo> terminals;
  std::vector<QCheckBox*> checkbox_vars;  // one per terminal; each box holds its tick state
  QScrollArea* settings_scroll = nullptr;
  QPlainTextEdit* txt_experts = nullptr;
  QPlainTextEdit* txt_indicators = nullptr;
  QPlainTextEdit* txt_scripts = nullptr;
  QPlainTextEdit* txt_templates = nullptr;
  QLabel* lbl_footer = nullptr;

 private:
  void fill_box(QPlainTextEdit* box, const std::vector<std::string>& names);
  void track_selection(QPlainTextEdit* box);

  AppContext context_;
  Dialogs& dialogs_;
  QPointer<QPlainTextEdit> selection_owner_;  // the box that holds the application selection
};

}  // namespace installer
