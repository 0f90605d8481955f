#include "app/picture_drag.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>
#include <utility>

#include "app/spin_edit.h"
#include "render/control_steps.h"

namespace morvanta::app {

namespace {

// A wheel reports eighths of a degree, 15 degrees a notch.
constexpr int kNotch = 120;

}  // namespace

PictureDrag::PictureDrag(QWidget* picture, const std::array<SpinEdit*, 3>& angles, std::function<void(int)> zoom)
    : QObject(picture), picture_(picture), angles_(angles), zoom_(std::move(zoom)) {
  picture->setCursor(Qt::OpenHandCursor);
  // A click gives the picture the keys; Tab passes it by, as before.
  picture->setFocusPolicy(Qt::ClickFocus);
  picture->installEventFilter(this);
}

bool PictureDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picture_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      dragFrom_ = mouse->position().toPoint();
      picture_->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!dragFrom_ || !(mouse->buttons() & Qt::LeftButton)) return false;
      Turn(mouse->position().toPoint(), mouse->modifiers() & Qt::ShiftModifier);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      dragFrom_.reset();
      picture_->setCursor(Qt::OpenHandCursor);
      return true;
    case QEvent::Wheel: {
      wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      const int notches = wheelRest_ / kNotch;
      wheelRest_ -= notches * kNotch;
      if (notches != 0) zoom_(notches);
      return true;
    }
    case QEvent::KeyPress: return Key(*static_cast<QKeyEvent*>(event));
    default: return false;
  }
}

// The arrows turn as a drag does (right about Z, down about X), by a step of
// the rotation timer; + and - zoom a notch of the wheel. With Ctrl, Alt or
// Meta the key is left to the shortcuts.
bool PictureDrag::Key(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const auto turn = [this](int axis, double degrees) {
    SpinEdit* angle = angles_[axis];
    angle->setValue(render::WrappedAngle(angle->value() + degrees));
  };
  switch (key.key()) {
    case Qt::Key_Left: turn(2, -render::kTurnStep); return true;
    case Qt::Key_Right: turn(2, render::kTurnStep); return true;
    case Qt::Key_Up: turn(0, -render::kTurnStep); return true;
    case Qt::Key_Down: turn(0, render::kTurnStep); return true;
    case Qt::Key_Plus: zoom_(1); return true;
    case Qt::Key_Minus: zoom_(-1); return true;
    default: return false;
  }
}

// Adds the move to the angles. The running rotation and the time animation
// go on meanwhile: the drag turns from wherever they have got to.
void PictureDrag::Turn(QPoint to, bool aboutY) {
  const QPoint moved = to - *dragFrom_;
  dragFrom_ = to;
  const std::array<double, 3> turns = render::DragTurns(moved.x(), moved.y(), aboutY);
  // Every angle but the last one turned changes quietly; the last one's
  // change event then redraws once with all three.
  SpinEdit* last = nullptr;
  double lastValue = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (turns[axis] == 0) continue;
    if (last) {
      const QSignalBlocker quiet(last);
      last->setValue(lastValue);
    }
    last = angles_[axis];
    // As the rotation timer wraps.
    lastValue = render::WrappedAngle(last->value() + turns[axis]);
  }
  if (last) last->setValue(lastValue);
}

}  // namespace morvanta::app
