// The right-button menu of the list editors: Cut, Copy, Paste and Select All.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/modern_installer_app.h"

namespace installer {

namespace {

// Opens a box's own menu: on the right button's press over the text (the press is taken,
// so neither cursor nor selection moves) and on the keyboard's menu key at the cursor.
// Every other context menu request of the box is swallowed, so Qt's standard menu never
// shows.
class MenuOpener final : public QObject {
 public:
  MenuOpener(ModernInstallerApp* window, QPlainTextEdit* box, QMenu* menu)
      : QObject(box), window_(window), box_(box), menu_(menu) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!over_box(watched) || mouse->button() != Qt::RightButton) return false;
        window_->show_menu(box_, menu_, mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonRelease:
        return over_box(watched) && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
      case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // A request from the mouse follows the press, which has opened the menu already.
        if (request->reason() == QContextMenuEvent::Keyboard) {
          const QRect cursor = box_->cursorRect();
          window_->show_menu(box_, menu_, box_->viewport()->mapToGlobal(cursor.bottomLeft()));
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  // The text area or the box's own border, not its scroll bars.
  bool over_box(const QObject* watched) const { return watched == box_->viewport() || watched == box_; }

  ModernInstallerApp* window_;
  QPlainTextEdit* box_;
  QMenu* menu_;
};

// The selected text of a box, with line feeds between its lines.
QString selected_text(const QPlainTextEdit& box) {
  QString text = box.textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

void ModernInstallerApp::create_context_menu(QPlainTextEdit* box) {
  // The window owns the menu; the commands are bound to this one box.
  auto* menu = new QMenu(this);
  menu->setTearOffEnabled(false);
  menu->setAccessibleName(box->accessibleName() + QStringLiteral(" menu"));
  connect(menu->addAction(QStringLiteral("Cut")), &QAction::triggered, this, [this, box] { force_cut(box); });
  connect(menu->addAction(QStringLiteral("Copy")), &QAction::triggered, this, [this, box] { force_copy(box); });
  connect(menu->addAction(QStringLiteral("Paste")), &QAction::triggered, this, [this, box] { force_paste(box); });
  menu->addSeparator();
  connect(menu->addAction(QStringLiteral("Select All")), &QAction::triggered, box, &QPlainTextEdit::selectAll);

  box->setContextMenuPolicy(Qt::PreventContextMenu);
  auto* opener = new MenuOpener(this, box, menu);
  box->installEventFilter(opener);
  box->viewport()->installEventFilter(opener);
  track_selection(box);
}

void ModernInstallerApp::show_menu(QPlainTextEdit* box, QMenu* menu, const QPoint& global_position) {
  box->setFocus(Qt::MouseFocusReason);
  menu->popup(global_position);
}

void ModernInstallerApp::force_copy(QPlainTextEdit*) {
  const QString text = application_selection();
  if (text.isEmpty()) return;  // the clipboard keeps what it holds
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  clipboard->clear();
  clipboard->setText(text);
  QCoreApplication::processEvents();
}

void ModernInstallerApp::force_paste(QPlainTextEdit* box) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  const QMimeData* content = clipboard->mimeData();
  if (content == nullptr || !content->hasText()) return;
  const QString text = content->text();
  if (text.isEmpty()) return;

  // Inserted at the cursor beside the selection, which stays as it is.
  const QTextCursor current = box->textCursor();
  const int anchor = current.anchor();
  const int position = current.position();
  QTextCursor insertion(box->document());
  insertion.setPosition(position);
  insertion.insertText(text);
  const int added = insertion.position() - position;  // line ends may shrink on the way in

  QTextCursor restored(box->document());
  if (!current.hasSelection()) {
    restored.setPosition(position + added);  // after the pasted text, as typing would leave it
  } else if (anchor < position) {
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
  } else {
    restored.setPosition(anchor + added);
    restored.setPosition(position + added, QTextCursor::KeepAnchor);
  }
  box->setTextCursor(restored);
  box->ensureCursorVisible();
}

void ModernInstallerApp::force_cut(QPlainTextEdit* box) {
  force_copy(box);
  // The box's own selection goes, whatever the copy did.
  QTextCursor cursor = box->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.removeSelectedText();
  box->setTextCursor(cursor);
}

QString ModernInstallerApp::application_selection() const {
  if (selection_owner_.isNull()) return {};
  return selected_text(*selection_owner_);
}

void ModernInstallerApp::track_selection(QPlainTextEdit* box) {
  // The box where text was selected last holds the application's selection.
  connect(box, &QPlainTextEdit::selectionChanged, this, [this, box] {
    if (box->textCursor().hasSelection()) selection_owner_ = box;
  });
}

}  // namespace installer
