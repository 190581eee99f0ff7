#pragma once
// Enter and Return press a focused push button, as on Windows. Qt's own buttons answer them
// only inside a dialog; in the main window only Space does.

class QAbstractButton;

namespace installer {

// From now on, Enter (either key) on `button` while it has the focus clicks it.
void click_on_enter(QAbstractButton* button);

}  // namespace installer
