#include "app/picture_drag.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>
#include <utility>

#include "app/spin_edit.h"
#include "render/control_steps.h"

namespace morvanta::app {

namespace {

constexpr double kDegreesPerPixel = 0.5;
// A wheel reports eighths of a degree, 15 degrees a notch.
constexpr int kNotch = 120;

}  // namespace

PictureDrag::PictureDrag(QWidget* picture, const std::array<SpinEdit*, 3>& angles, std::function<void(int)> zoom)
    : QObject(picture), picture_(picture), angles_(angles), zoom_(std::move(zoom)) {
  picture->setCursor(Qt::OpenHandCursor);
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
    default: return false;
  }
}

// Adds the move to the angles. The running rotation and the time animation
// go on meanwhile: the drag turns from wherever they have got to.
void PictureDrag::Turn(QPoint to, bool aboutY) {
  const QPoint moved = to - *dragFrom_;
  dragFrom_ = to;
  const double turns[3] = {moved.y() * kDegreesPerPixel, aboutY ? moved.x() * kDegreesPerPixel : 0,
                           aboutY ? 0 : moved.x() * kDegreesPerPixel};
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
