#pragma once
// The File Settings tab: the four list editors, "SAVE SETTINGS" and "RESET DEFAULTS". The
// boxes are only an editor; the window saves or resets when asked.

#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "config/file_lists.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace installer {

class ApplicationSelection;

class SettingsPage final : public QWidget {
  Q_OBJECT

 public:
  // Fills the boxes from `lists`; each box's menu belongs to `window`.
  SettingsPage(const FileLists& lists, QWidget* window, QWidget* parent = nullptr);

  // What the boxes hold, cleaned: the lists a save writes.
  FileLists cleaned_lists() const;
  // Replaces the text of every box with these lists, one name per line.
  void show_lists(const FileLists& lists);
  // The lists in use (saved or reset): "Unsaved changes" shows while the boxes say otherwise.
  void set_saved_lists(const FileLists& lists);

  // Names under each box the entries of `outside` of its category (the entries outside the
  // signed kit); a box with none shows no line. The boxes' text is not changed.
  void set_entries_outside_signed_kit(const std::vector<std::pair<Category, std::string>>& outside);

  // Off while a command runs: SAVE SETTINGS and RESET DEFAULTS (the boxes stay editable;
  // the running command uses the lists it started with); "A command is running" above them.
  void set_commands_enabled(bool enabled);

  // The cleaned lines of one box: split at line breaks, trimmed, blank ones dropped.
  static std::vector<std::string> get_clean_list(const QPlainTextEdit* box);

 signals:
  void save_requested();
  void reset_requested();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void update_unsaved_mark();

  QScrollArea* scroll_ = nullptr;
  std::array<QPlainTextEdit*, 4> boxes_{};  // in category order
  std::array<QLabel*, 4> outside_lines_{};  // under each box: its entries outside the signed kit
  ApplicationSelection* selection_;
  QLabel* unsaved_label_ = nullptr;
  QLabel* running_label_ = nullptr;  // "A command is running", while one runs
  QWidget* save_button_ = nullptr;
  QWidget* reset_button_ = nullptr;
  FileLists saved_lists_;
};

}  // namespace installer
