#include "app/wheel_focus.h"

#include <QEvent>
#include <QWidget>

namespace morvanta::app {

namespace {

class WheelWithFocus : public QObject {
 public:
  explicit WheelWithFocus(QObject* owner) : QObject(owner) {}

 protected:
  // Ignored, the wheel goes on to the panel behind the control, which has no
  // use for it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

void TakeWheelOnlyWithFocus(std::initializer_list<QWidget*> controls, QObject* owner) {
  auto* watcher = new WheelWithFocus(owner);
  for (QWidget* control : controls) {
    // Qt gives a control of the wheel focus policy the focus before the
    // wheel reaches it; tab and click still give it.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(watcher);
  }
}

}  // namespace morvanta::app
