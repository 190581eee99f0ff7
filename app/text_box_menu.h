#pragma once
// The right-button menu of one list box: Cut, Copy, Paste, a separator and Select All. The
// menu belongs to the main window; its commands act on their one box and on the clipboard.

#include <QObject>
#include <QPoint>

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace installer {

class ApplicationSelection;

class TextBoxMenu final : public QObject {
  Q_OBJECT

 public:
  // Binds the box's right button and menu key; the menu (a child of `window`) is made when
  // first asked for, so a window whose boxes are never right-clicked makes none.
  TextBoxMenu(QPlainTextEdit* box, ApplicationSelection& selection, QWidget* window);

  void show_menu(const QPoint& global_position);
  void force_copy();
  void force_paste();
  void force_cut();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool over_box(const QObject* watched) const;
  QMenu* menu();

  QPlainTextEdit* box_;
  ApplicationSelection& selection_;
  QWidget* window_;
  QMenu* menu_ = nullptr;
};

}  // namespace installer
