#include "app/modern_installer_app.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/theme.h"
#include "config/config_store.h"

namespace installer {

namespace {

constexpr int WINDOW_WIDTH = 600;
constexpr int WINDOW_HEIGHT = 850;
constexpr int TAB_VIEW_MARGIN = 20;
constexpr int FOOTER_MARGIN = 5;

const char* const FOOTER_TEXT = "\u00A9 2026 Vormalin. All rights reserved.";

}  // namespace

ModernInstallerApp::ModernInstallerApp(AppContext context, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Vormalin Manager (Reset Support)"));
  resize(WINDOW_WIDTH, WINDOW_HEIGHT);

  // Loaded before the tabs: the File Settings tab fills its boxes from it. A missing file
  // is written with the defaults here, so it exists from the first start on.
  config_data = load_config(context_.program_dir, *context_.diagnostics);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, TAB_VIEW_MARGIN, FOOTER_MARGIN);
  layout->setSpacing(0);

  tabview = new QTabWidget(this);
  tabview->setDocumentMode(false);
  layout->addWidget(tabview, 1);

  tab_install = new QWidget(tabview);
  tab_install->setObjectName(QStringLiteral("tabPage"));
  tab_settings = new QWidget(tabview);
  tab_settings->setObjectName(QStringLiteral("tabPage"));
  tabview->addTab(tab_install, QStringLiteral("Installation"));
  tabview->addTab(tab_settings, QStringLiteral("File Settings"));
  tabview->setCurrentWidget(tab_install);

  setup_install_tab();   // runs the one terminal scan
  setup_settings_tab();

  // The footer sits in the window itself, under the tab view; its margins and the tab
  // view's add up.
  layout->addSpacing(TAB_VIEW_MARGIN + FOOTER_MARGIN);
  lbl_footer = new QLabel(QString::fromUtf8(FOOTER_TEXT), this);
  lbl_footer->setObjectName(QStringLiteral("footer"));
  QFont footer_font = lbl_footer->font();
  footer_font.setPixelSize(10);
  footer_font.setBold(false);
  lbl_footer->setFont(footer_font);
  set_text_colour(lbl_footer, QStringLiteral("#999999"));  // gray60
  layout->addWidget(lbl_footer, 0, Qt::AlignHCenter);
}

ModernInstallerApp::~ModernInstallerApp() = default;

}  // namespace installer
