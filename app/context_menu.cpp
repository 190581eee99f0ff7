// The right-button menu of the list editors: Cut, Copy, Paste and Select All.

#include <QMenu>
#include <QPlainTextEdit>

#include "app/modern_installer_app.h"

namespace installer {

void ModernInstallerApp::create_context_menu(QPlainTextEdit*) {}
void ModernInstallerApp::show_menu(QPlainTextEdit*, QMenu*, const QPoint&) {}
void ModernInstallerApp::force_copy(QPlainTextEdit*) {}
void ModernInstallerApp::force_paste(QPlainTextEdit*) {}
void ModernInstallerApp::force_cut(QPlainTextEdit*) {}
QString ModernInstallerApp::application_selection() const { return {}; }
void ModernInstallerApp::track_selection(QPlainTextEdit*) {}

}  // namespace installer
