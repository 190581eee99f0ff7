#include "app/enter_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace installer {

namespace {

// Lives as a child of its button, so it goes with it.
class EnterClicks final : public QObject {
 public:
  explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only the bare key (the keypad's Enter carries KeypadModifier); a held key clicks once.
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || others != Qt::NoModifier) return false;
    if (!key->isAutoRepeat() && button_->isEnabled()) button_->click();
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

void click_on_enter(QAbstractButton* button) { new EnterClicks(button); }

}  // namespace installer
