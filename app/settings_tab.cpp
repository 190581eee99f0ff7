// The File Settings tab: the four list editors and SAVE SETTINGS / RESET DEFAULTS.

#include <QPlainTextEdit>

#include "app/modern_installer_app.h"
#include "config/text.h"

namespace installer {

void ModernInstallerApp::setup_settings_tab() {}

std::vector<std::string> ModernInstallerApp::get_clean_list(const QPlainTextEdit* box) const {
  return clean_lines(box->toPlainText().toStdString());
}

void ModernInstallerApp::fill_box(QPlainTextEdit*, const std::vector<std::string>&) {}

void ModernInstallerApp::save_settings_ui() {}

void ModernInstallerApp::reset_to_default() {}

}  // namespace installer
