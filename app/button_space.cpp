#include "app/button_space.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace morvanta::app {

namespace {

class SpaceToButton : public QObject {
 public:
  explicit SpaceToButton(QObject* owner) : QObject(owner) {}

 protected:
  // Accepted while Space is looked up as a shortcut, the key is no shortcut
  // and goes on to the button, which presses on it and clicks on its release.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier) return false;
    event->accept();
    return true;
  }
};

}  // namespace

void LeaveSpaceToButtons(QWidget& window) {
  auto* watcher = new SpaceToButton(&window);
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) button->installEventFilter(watcher);
}

}  // namespace morvanta::app
