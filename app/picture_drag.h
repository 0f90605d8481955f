// The mouse on the picture. A drag with the left button turns the surface:
// a horizontal drag about Z (with Shift about Y), a vertical one about X, one
// degree for every two pixels. It sets the angle spin edits, whose change
// handler redraws, so the picture is the one the spin edits give. The wheel
// zooms about the centre. Clicked, the picture takes the arrow keys and +
// and - for the same.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace morvanta::app {

class SpinEdit;

class PictureDrag : public QObject {
 public:
  // angles: the X, Y and Z spin edits; zoom takes the wheel's notches, away
  // from the user positive.
  PictureDrag(QWidget* picture, const std::array<SpinEdit*, 3>& angles, std::function<void(int)> zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Turn(QPoint to, bool aboutY);
  bool Key(const QKeyEvent& key);

  QWidget* picture_;
  std::array<SpinEdit*, 3> angles_;
  std::function<void(int)> zoom_;
  std::optional<QPoint> dragFrom_;  // where the last move of a drag ended
  int wheelRest_ = 0;               // eighths of a degree short of a notch
};

}  // namespace morvanta::app
